#!/usr/bin/env bash
# Sets everything up (packages, build) and starts Orvane. Extra arguments go to the program
# (for example --scale 1.5 or --seed 42).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
exec build/orvane "$@"
