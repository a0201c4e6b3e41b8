#!/usr/bin/env bash
# The README's moving pictures of the second sample menu: one walk (into MODBUS, a switch and a
# byte value changed, back, into NETWORK) played by zelmora-cli on the simulated board and
# written as animated GIFs, on the OLED (docs/sample2_oled.gif) and on the LCD 2x16
# (docs/sample2_lcd.gif).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
cmake --build "$build" --target zelmora-cli >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
keys="p d d p p d p d d p d p b"
"$build/bin/zelmora-cli" sample 2 >"$work/menu.txt"
for display in oled lcd; do
    case "$display" in
        oled) preset="OLED 128x64" ;;
        lcd) preset="LCD 2x16" ;;
    esac
    "$build/bin/zelmora-cli" simulate "$work/menu.txt" --preset "$preset" --keys "$keys" \
        --gif "$root/docs/sample2_$display.gif" >/dev/null
    echo "docs/sample2_$display.gif written"
done
