#!/usr/bin/env bash
# Configures and builds Zelmora into build/ (set BUILD_DIR to use another folder). Arguments
# are passed to the configure step, such as -DZELMORA_WERROR=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" --parallel
