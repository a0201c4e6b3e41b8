#!/usr/bin/env python3
"""Turns OLED screens printed by the board runner into one PNG picture.

    python3 tools/oled_screen_png.py SCREENS.txt OUT.png NAME [NAME...]

SCREENS.txt is the runner's output ("screen NAME", 64 lines of 128 '#'/'.', "end"); the
named screens are drawn side by side, each pixel as a 3x3 dot in a 4x4 cell, as the
panel's pixels look up close.
"""
import struct
import sys
import zlib

SCALE = 4
GAP = 16
LIT = (150, 215, 255)
DARK = (12, 14, 22)
BACK = (40, 40, 48)


def screens(path):
    found, name, rows = {}, None, []
    for line in open(path, encoding="ascii"):
        line = line.rstrip("\n")
        if line.startswith("screen "):
            name, rows = line[7:], []
        elif line == "end" and name:
            found[name] = rows
            name = None
        elif name:
            rows.append(line)
    return found


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    found = screens(sys.argv[1])
    names = sys.argv[3:]
    for name in names:
        if name not in found or len(found[name]) != 64:
            sys.exit(f"no 128x64 screen named {name}")
    width = GAP + len(names) * (128 * SCALE + GAP)
    height = 64 * SCALE + 2 * GAP
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            colour = BACK
            sy = y - GAP
            index, sx = divmod(x - GAP, 128 * SCALE + GAP)
            if 0 <= sy < 64 * SCALE and x >= GAP and sx < 128 * SCALE and index < len(names):
                px, py = sx // SCALE, sy // SCALE
                inside = sx % SCALE < SCALE - 1 and sy % SCALE < SCALE - 1
                lit = found[names[index]][py][px] == "#"
                colour = LIT if lit and inside else DARK
            row.extend(colour)
        rows.append(row)
    with open(sys.argv[2], "wb") as out:
        out.write(png(width, height, rows))


main()
