#!/usr/bin/env bash
# Configures and builds Zelmora into build/ (set BUILD_DIR to use another folder). Arguments
# are passed to the configure step, such as -DZELMORA_WERROR=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
# Line tables only (-g1): stack traces and profiles still name functions, files and lines, and
# the build is about a fifth cheaper than with full debug information.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    "$@" >/dev/null
cmake --build "$build" --parallel
