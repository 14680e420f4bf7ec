#!/usr/bin/env python3
"""The rooms of src/ lean one way: a room includes only rooms below it.

Usage: check_room_includes.py SRC_DIR
Prints every include of a room above (or beside) the including one, and fails when there is any.
"""
import pathlib
import re
import sys

# Lowest first. Rooms on one level (the programs) may not include each other either.
LEVELS = [
    {"formats"},
    {"platform"},
    {"cartdb"},
    {"device"},
    {"devsim"},
    {"script"},
    {"jobs"},
    {"session"},
    {"app", "cli", "vreader"},
]
LEVEL_OF = {room: level for level, rooms in enumerate(LEVELS) for room in rooms}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/')


def main():
    src = pathlib.Path(sys.argv[1])
    wrong = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".in") or not path.is_file():
            continue
        room = path.relative_to(src).parts[0]
        if room not in LEVEL_OF:
            wrong.append(f"{path}: room {room} has no level; add it to LEVELS")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or match.group(1) == room:
                continue
            other = match.group(1)
            if other not in LEVEL_OF:
                continue  # a header of the build or of a library, not a room
            if LEVEL_OF[other] >= LEVEL_OF[room]:
                wrong.append(f"{path}:{number}: {room} includes {other}, which is not below it")
    for line in wrong:
        print(line, file=sys.stderr)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
