#!/usr/bin/env bash
# Configures and builds Zelmora with the preset "default" of CMakePresets.json into build/ (set
# BUILD_DIR to use another folder). Arguments are passed to the configure step, such as
# -DZELMORA_WERROR=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
cmake -S "$root" --preset default -B "$build" "$@" >/dev/null
cmake --build "$build" --parallel
