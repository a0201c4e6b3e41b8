#!/usr/bin/env bash
# Takes the README's screenshot of the main window (after "Test data2", "Visual check" and
# "Create files") on a virtual X server. Usage: scripts/screenshot.sh [output.png [mode]]
# mode: builder, splash or simulator (see tests/app/zelmora_screenshot.cpp).
# Builds what it needs into build/ (or BUILD_DIR); the picture goes to docs/screenshot.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=${1:-$root/docs/screenshot.png}
mkdir -p "$(dirname "$out")"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target zelmora_screenshot
# Its own settings folder and home: the user's real settings are never touched.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24" "$build/tests/app/zelmora_screenshot" "$out" ${2:+"$2"}
echo "Screenshot written to $out"
