#!/usr/bin/env bash
# The README's picture of the second sample menu on the OLED board: the project written by
# zelmora-cli, built with its own Makefile, run in the board runner with the walk of the
# firmware test; two of its screens become docs/oled_sample2.png.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
cmake --build "$build" --target zelmora-cli zelmora-board-run >/dev/null
runner="$(find "$build" -name zelmora-board-run -type f -perm -u+x | head -n 1)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/bin/zelmora-cli" sample 2 >"$work/menu.txt"
mkdir "$work/project"
SOURCE_DATE_EPOCH=1700000000 "$build/bin/zelmora-cli" project "$work/menu.txt" "$work/project" \
    --preset "OLED 128x64"
make -s -C "$work/project"
"$runner" "$work/project/build/atmega328p-oled/firmware.elf" \
    <"$root/tests/firmware/walks/second_sample_oled.walk" >"$work/screens.txt"
python3 "$root/tools/oled_screen_png.py" "$work/screens.txt" "$root/docs/oled_sample2.png" \
    top network
echo "docs/oled_sample2.png written"
