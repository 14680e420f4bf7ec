#!/usr/bin/env python3
"""The rooms of src/ lean one way: a room includes only rooms below it, and inside a room whose
files are ordered, a file includes only files below it.

Usage: check_room_includes.py SRC_DIR
Prints every include of a room above (or beside) the including one, and of a file above (or
beside) the including one in its room, and fails when there is any.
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
    {"app", "cli", "vreader", "scripthost"},
]
LEVEL_OF = {room: level for level, rooms in enumerate(LEVELS) for room in rooms}

# The files of a room, by name without extension, lowest first: a file's .h and .cpp share its
# place. A room listed here holds no file that is not.
FILE_LEVELS = {
    "device": [
        {"blowfish_tables"},
        {"blowfish", "command_sector", "file_io"},
        {"payload_cipher"},
        {"child_access"},
        {"transport"},
        {"bus_operations"},
        {"device_link"},
        {"link_state"},
    ],
}
FILE_LEVEL_OF = {
    room: {name: level for level, names in enumerate(levels) for name in names}
    for room, levels in FILE_LEVELS.items()
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/([^"]+)"')


def stem(name):
    return name.split("/")[-1].split(".")[0]


def file_order_faults(path, room, lines):
    """Includes of a file of the same room that is not below this one."""
    order = FILE_LEVEL_OF.get(room)
    if order is None:
        return []
    own = stem(path.name)
    if own not in order:
        return [f"{path}: file {own} has no place in room {room}; add it to FILE_LEVELS"]
    wrong = []
    for number, line in enumerate(lines, 1):
        match = INCLUDE.match(line)
        if not match or match.group(1) != room:
            continue
        other = stem(match.group(2))
        if other == own:
            continue
        if other not in order:
            wrong.append(f"{path}:{number}: {room}/{other} has no place in room {room}; add it to FILE_LEVELS")
        elif order[other] >= order[own]:
            wrong.append(f"{path}:{number}: {room}/{own} includes {room}/{other}, which is not below it")
    return wrong


def main():
    src = pathlib.Path(sys.argv[1])
    wrong = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".in", ".inc") or not path.is_file():
            continue
        room = path.relative_to(src).parts[0]
        if room not in LEVEL_OF:
            wrong.append(f"{path}: room {room} has no level; add it to LEVELS")
            continue
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
        wrong.extend(file_order_faults(path, room, lines))
        for number, line in enumerate(lines, 1):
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
