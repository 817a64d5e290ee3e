#!/usr/bin/env bash
# Serves the page that scripts/build_web.sh wrote on this machine only (127.0.0.1), with .wasm
# files as application/wasm, until stopped with Ctrl+C; open http://127.0.0.1:PORT/ in a browser.
# Usage: scripts/serve_web.sh [SITE] [PORT]    (default: build-web/site, 8028)
set -euo pipefail
cd "$(dirname "$0")/.."
site="$(realpath "${1:-build-web/site}")"
port="${2:-8028}"
[ -f "$site/index.html" ] || { echo "serve_web: no page in $site (run scripts/build_web.sh)" >&2; exit 1; }
echo "Serving $site at http://127.0.0.1:$port/"
exec python3 - "$site" "$port" <<'PY'
import functools, http.server, sys
site, port = sys.argv[1], int(sys.argv[2])
class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", port),
                                         functools.partial(Handler, directory=site))
server.serve_forever()
PY
