#!/usr/bin/env python3
"""Checks the include arrows between the folders of src/.

Usage: check_layers.py [SRC_DIR]   (default: the src/ beside tools/)

Reads every #include of the headers and sources under SRC_DIR and prints each
include that runs from a folder into one it may not include:

  core/, engine/, platform/  (the floor) include only each other;
  network/                   includes no gui/, player/, fight/, features/,
                             screens/, location/, swf/ or media/ header;
  player/                    includes no gui/, features/, screens/,
                             location/, swf/ or media/ header.

Exits 0 when no forbidden arrow exists, 1 when one does, 2 on a bad argument.
"""

import os
import re
import sys

FLOOR = {"core", "engine", "platform"}
VIEWS = {"gui", "features", "screens", "location", "swf", "media"}
FORBIDDEN = {
    "network": VIEWS | {"player", "fight"},
    "player": VIEWS,
}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def forbidden_targets(folder, folders):
    """The top folders of src/ that files of the folder may not include."""
    if folder in FLOOR:
        return folders - FLOOR
    return FORBIDDEN.get(folder, set())


def arrows(src_dir):
    """Yields (file, line number, include text, target folder) of each
    forbidden include, in a stable order."""
    folders = {d for d in os.listdir(src_dir) if os.path.isdir(os.path.join(src_dir, d))}
    for folder in sorted(folders):
        banned = forbidden_targets(folder, folders)
        if not banned:
            continue
        for root, dirs, files in os.walk(os.path.join(src_dir, folder)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(root, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = m.group(2).split("/", 1)[0]
                        if "/" in m.group(2) and target in banned:
                            yield path, number, line.strip(), target


def main(argv):
    if len(argv) > 2 or (len(argv) == 2 and argv[1] in ("-h", "--help")):
        print(__doc__.strip())
        return 2
    src_dir = argv[1] if len(argv) == 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    src_dir = os.path.normpath(src_dir)
    if not os.path.isdir(src_dir):
        print(f"check_layers: no such folder: {src_dir}", file=sys.stderr)
        return 2
    found = 0
    for path, number, text, target in arrows(src_dir):
        folder = os.path.relpath(path, src_dir).split(os.sep, 1)[0]
        print(f"{os.path.relpath(path, src_dir)}:{number}: {text}  ({folder}/ may not include {target}/)")
        found += 1
    if found:
        print(f"check_layers: {found} forbidden include(s) between the folders of {src_dir}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
