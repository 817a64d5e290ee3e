#!/usr/bin/env bash
# Fuzzes the lesson-file reader with clang's libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, starting from the seed corpus (tests/fuzz/corpus and examples/), for
# a fixed number of runs, and prints the run count and the result. A crash leaves its input in
# the build folder and fails.
# Usage: scripts/fuzz_session.sh [RUNS] (default 500000)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-500000}"
scripts/install_packages.sh clang-14 libclang-rt-14-dev nlohmann-json3-dev
out=build-fuzz
mkdir -p "$out/corpus"
sources=(tests/fuzz/session_reader_fuzz.cpp src/logic/session/session_file.cpp
  src/logic/session/session_fields.cpp src/logic/session/session_data.cpp
  src/logic/session/session_json.cpp src/logic/base/format.cpp src/logic/base/text.cpp)
# Rebuilt only when a source changed.
if [ ! -x "$out/session_reader_fuzz" ] || [ -n "$(find "${sources[@]}" src/logic -name '*.h' -newer "$out/session_reader_fuzz" | head -1)" ]; then
  clang++-14 -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I src -I . "${sources[@]}" -o "$out/session_reader_fuzz"
fi
# The corpus grows in a scratch folder; the committed seeds stay as they are.
cp tests/fuzz/corpus/* examples/*.orvane "$out/corpus/" 2>/dev/null || true
log="$out/fuzz.log"
if ! "$out/session_reader_fuzz" -runs="$runs" -seed=1 -max_len=65536 -timeout=10 \
  -artifact_prefix="$out/" "$out/corpus" >"$log" 2>&1; then
  tail -40 "$log"
  echo "Session reader fuzz: FAILED (input saved in $out/)"
  exit 1
fi
done_line="$(grep -E '^Done [0-9]+ runs' "$log" | tail -1)"
echo "Session reader fuzz: ${done_line#Done }, no crash, no sanitizer report"
