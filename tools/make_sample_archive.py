#!/usr/bin/env python3
"""Builds the stored item "VQ_MENU_USER_FILES.zip" from templates-src/VQ_MENU_USER_FILES.

The sources are kept as UTF-8 text for review; the archive holds them as the user files are
stored everywhere else: Windows-1250 with CR LF line ends. The archive is byte-reproducible:
entries in name order, one fixed time stamp, fixed attributes, deflate, no comment.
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
TIMESTAMP = (2019, 6, 2, 12, 0, 0)


def entry_bytes(path: pathlib.Path) -> bytes:
    text = path.read_text(encoding="utf-8")
    text = text.replace("\r\n", "\n").replace("\r", "\n")
    if not text.endswith("\n"):
        text += "\n"
    return text.replace("\n", "\r\n").encode("cp1250")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=pathlib.Path, help="folder holding the six sources")
    parser.add_argument("output", type=pathlib.Path, help="archive to write")
    args = parser.parse_args()

    missing = [name for name in ENTRIES if not (args.source / name).is_file()]
    if missing:
        print("missing sources: " + ", ".join(missing), file=sys.stderr)
        return 1

    args.output.parent.mkdir(parents=True, exist_ok=True)
    temp = args.output.with_name(args.output.name + ".tmp")
    with zipfile.ZipFile(temp, "w") as archive:
        for name in ENTRIES:
            info = zipfile.ZipInfo(FOLDER + "/" + name, date_time=TIMESTAMP)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 0  # MS-DOS attributes, as an archiver on Windows writes them
            info.external_attr = 0x20  # archive bit
            archive.writestr(info, entry_bytes(args.source / name), compresslevel=9)
    temp.replace(args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
