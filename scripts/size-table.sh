#!/usr/bin/env bash
# Flash, RAM and EEPROM of written board projects, as avr-size reports them, beside the
# figures of "zelmora-cli size" and the stack need it counts with: both sample menus and a menu
# of 100 BYTE properties, for the OLED 128x64 and the LCD 2x16 on the atmega328p and the
# atmega2560. A firmware that does not link (its data past the chip's RAM) gets a row that says
# so.
#
#   scripts/size-table.sh [MENU.txt ...]
#
# Other menus (menu project files) may be named instead. BUILD_DIR selects the build folder
# holding bin/zelmora-cli (default: build). Prints a Markdown table on stdout.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
cli="$build/bin/zelmora-cli"
if [ ! -x "$cli" ]; then
    echo "no $cli: build the zelmora-cli target first" >&2
    exit 2
fi
command -v avr-gcc >/dev/null || { echo "avr-gcc not found" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

menus=("$@")
if [ ${#menus[@]} -eq 0 ]; then
    "$cli" sample 1 >"$work/first_sample.txt"
    "$cli" sample 2 >"$work/second_sample.txt"
    for i in $(seq 1 100); do echo "VALUE $i *BYTE [1]"; done >"$work/100_byte_properties.txt"
    menus=("$work/first_sample.txt" "$work/second_sample.txt" "$work/100_byte_properties.txt")
fi
presets=("OLED 128x64" "LCD 2x16")
chips=(atmega328p atmega2560)

# "Program:    5010 bytes" -> 5010
field() { sed -n "s/^$1: *\([0-9]*\) bytes.*/\1/p" "$2"; }
# "RAM    119 / 2048 bytes (6%)" -> 119
estimate() { sed -n "s/^$1 *\([0-9]*\) \/.*/\1/p" "$2"; }

echo "| menu | display | chip | flash | RAM | EEPROM | RAM left | estimate flash | estimate RAM | stack need |"
echo "|---|---|---|---:|---:|---:|---:|---:|---:|---:|"
for menu in "${menus[@]}"; do
    name="$(basename "$menu" .txt)"
    for preset in "${presets[@]}"; do
        dir="$work/$name-${preset// /_}"
        SOURCE_DATE_EPOCH=1700000000 "$cli" project --preset "$preset" --allow-errors \
            "$menu" "$dir" 2>/dev/null
        for chip in "${chips[@]}"; do
            if ! nice -n 10 make -s -C "$dir" MCU="$chip" >"$work/make.log" 2>&1; then
                if grep -q "not within region" "$work/make.log"; then
                    echo "| $name | $preset | $chip | does not link: data past the RAM | | | | | | |"
                    continue
                fi
                cat "$work/make.log" >&2
                exit 1
            fi
            make -s -C "$dir" MCU="$chip" size >"$work/size.txt"
            "$cli" size --preset "$preset" --mcu "$chip" --allow-errors "$menu" \
                >"$work/estimate.txt" 2>/dev/null || true
            flash="$(field Program "$work/size.txt")"
            ram="$(field Data "$work/size.txt")"
            eeprom="$(field EEPROM "$work/size.txt")"
            total="$(sed -n 's/^RAM *[0-9]* \/ \([0-9]*\) bytes.*/\1/p' "$work/estimate.txt")"
            echo "| $name | $preset | $chip | $flash | $ram | $eeprom | $((total - ram)) |" \
                "$(estimate Flash "$work/estimate.txt") | $(estimate RAM "$work/estimate.txt") |" \
                "$(sed -n 's/^Stack *\([0-9]*\) bytes needed.*/\1/p' "$work/estimate.txt") |"
        done
    done
done
