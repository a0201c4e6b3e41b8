#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}
if [ -x "$build/bin/zelmora" ]; then
    exec "$build/bin/zelmora" "$@"
fi
# Without the window, the command line on the second sample menu.
"$build/bin/zelmora-cli" sample 2 > "$build/sample2.txt" 2>/dev/null || exit 1
exec "$build/bin/zelmora-cli" listing --numbered "$build/sample2.txt"
