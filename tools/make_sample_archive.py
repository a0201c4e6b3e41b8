#!/usr/bin/env python3
"""Builds the sample archives of user files that the program stores.

"VQ_MENU_USER_FILES.zip" (the OLED sample) is built from templates-src/VQ_MENU_USER_FILES:
the sources are kept as UTF-8 text for review; the archive holds them as the user files are
stored everywhere else, Windows-1250 with CR LF line ends.

"VQ_MENU_USER_FILES_LCD.zip" (the HD44780 sample, option --lcd) is built from templates/:
its entries are the character-display forms of main.c and vq_menu_display.c and the second
sample's callback file with its two property editors, each the stored bytes unchanged, so
that they are exactly the files a project folder for a character display gets.

Both archives are byte-reproducible: entries in name order, one fixed time stamp, fixed
attributes, deflate, no comment.
"""
import argparse
import pathlib
import sys
import zipfile

FOLDER = "VQ_MENU_USER_FILES"
ENTRIES = (
    "change_ip.c",
    "change_ip.h",
    "vq_menu_display.c",
    "vq_menu_display.h",
    "vq_menu_exe.c",
    "vq_menu_exe.h",
)
# Entry name in the LCD archive -> stored file below templates/. main.c lies at the top, as
# it does in a project folder; the rest go into the user files folder.
LCD_ENTRIES = {
    FOLDER + "/change_ip.c": "change_ip.c.txt",
    FOLDER + "/change_ip.h": "change_ip.h.txt",
    FOLDER + "/change_prop_template.c": "change_prop_template.c.txt",
    FOLDER + "/change_prop_template.h": "change_prop_template.h.txt",
    FOLDER + "/vq_menu_display.c": "board/vq_menu_display_lcd.c.txt",
    FOLDER + "/vq_menu_display.h": "vq_menu_display.h.txt",
    FOLDER + "/vq_menu_exe.c": "vq_menu_exe.c.txt",
    FOLDER + "/vq_menu_exe.h": "vq_menu_exe.h.txt",
    "main.c": "board/main_lcd.c.txt",
}
TIMESTAMP = (2019, 6, 2, 12, 0, 0)


def entry_bytes(path: pathlib.Path) -> bytes:
    text = path.read_text(encoding="utf-8")
    text = text.replace("\r\n", "\n").replace("\r", "\n")
    if not text.endswith("\n"):
        text += "\n"
    return text.replace("\n", "\r\n").encode("cp1250")


def write_archive(output: pathlib.Path, entries) -> None:
    """Writes (name, bytes) pairs, in name order, as a reproducible archive at output."""
    output.parent.mkdir(parents=True, exist_ok=True)
    temp = output.with_name(output.name + ".tmp")
    with zipfile.ZipFile(temp, "w") as archive:
        for name, data in sorted(entries):
            info = zipfile.ZipInfo(name, date_time=TIMESTAMP)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 0  # MS-DOS attributes, as an archiver on Windows writes them
            info.external_attr = 0x20  # archive bit
            archive.writestr(info, data, compresslevel=9)
    temp.replace(output)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument(
        "--lcd",
        action="store_true",
        help="build the LCD archive; source is then the templates folder",
    )
    parser.add_argument("source", type=pathlib.Path, help="folder holding the sources")
    parser.add_argument("output", type=pathlib.Path, help="archive to write")
    args = parser.parse_args()

    sources = (
        LCD_ENTRIES if args.lcd else {FOLDER + "/" + name: name for name in ENTRIES}
    )
    missing = [path for path in sources.values() if not (args.source / path).is_file()]
    if missing:
        print("missing sources: " + ", ".join(missing), file=sys.stderr)
        return 1

    if args.lcd:
        entries = [(name, (args.source / path).read_bytes()) for name, path in sources.items()]
    else:
        entries = [(name, entry_bytes(args.source / path)) for name, path in sources.items()]
    write_archive(args.output, entries)
    return 0


if __name__ == "__main__":
    sys.exit(main())
