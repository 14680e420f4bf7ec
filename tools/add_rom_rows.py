#!/usr/bin/env python3
"""Adds romTable rows for your own iNES (.nes) dumps; the next build carries them.

    python3 tools/add_rom_rows.py [--dat NO-INTRO.dat] [--title TITLE] DUMP.nes [DUMP.nes ...]

Each row's key is the CRC-32 of the last 8 KB of PRG, which is what most boards show at
$E000-$FFFF at power-on; the tool warns for boards where that may not hold. The title is the
No-Intro name when --dat is given and a game there has the same PRG+CHR CRC, else --title, else
the file name. Rows go to src/cartdb/data/rom_table_added.tsv, after the built-in rows, so a key
that is already in the database keeps its first row.
"""

import argparse
import os
import re
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gamedb_rows  # noqa: E402

DATA_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "src", "cartdb", "data")


def nointro_titles(path):
    """CRC-32 of PRG+CHR (the DAT's headerless .unh entries) -> No-Intro game name."""
    titles = {}
    game = None
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = re.match(r'\s*name "(.*)"\s*$', line)
            if m:
                game = m.group(1)
                continue
            m = re.search(r'rom \( name "[^"]*\.unh" size (\d+) crc ([0-9A-Fa-f]{8})', line)
            if m and game:
                titles.setdefault((int(m.group(2), 16), int(m.group(1))), game)
    return titles


def existing_rows(paths):
    rows = []
    for path in paths:
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                fields = line.rstrip("\n").split("\t")
                rows.append((fields[0], int(fields[3], 16), int(fields[5], 16), int(fields[7], 16)))
    return rows


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("dumps", nargs="+", help=".nes files")
    parser.add_argument("--dat", help="No-Intro NES DAT (clrmamepro format) to name the dumps")
    parser.add_argument("--title", help="title to use (only with one dump)")
    parser.add_argument("--data-dir", default=DATA_DIR, help="database folder (default: src/cartdb/data)")
    args = parser.parse_args(argv)
    if args.title and len(args.dumps) > 1:
        parser.error("--title names one dump only")

    titles = nointro_titles(args.dat) if args.dat else {}
    target = os.path.join(args.data_dir, "rom_table_added.tsv")
    known = existing_rows([os.path.join(args.data_dir, "rom_table.tsv"), target])

    lines = []
    failed = False
    for path in args.dumps:
        try:
            with open(path, "rb") as f:
                image = gamedb_rows.parse_ines(f.read())
        except (OSError, gamedb_rows.RomImageError) as e:
            print("%s: error: %s" % (path, e), file=sys.stderr)
            failed = True
            continue
        both = image["prg"] + image["chr"]
        title = (titles.get((zlib.crc32(both), len(both)))
                 or args.title or gamedb_rows.title_from_file_name(path))
        row, warnings = gamedb_rows.rom_row_from_image(title, image, "added:" + os.path.basename(path))
        for w in warnings:
            print("%s: warning: %s" % (path, w), file=sys.stderr)
        prg_crc, chr_crc, key = row[3], row[5], row[7]
        same = [r for r in known if r[1] == prg_crc and r[2] == chr_crc and r[3] == key]
        if same:
            print("%s: already in the database as \"%s\"; not added" % (path, same[0][0]))
            continue
        earlier = [r for r in known if r[3] == key]
        if earlier:
            print("%s: warning: key %08X already belongs to \"%s\", which stays first"
                  % (path, key, earlier[0][0]), file=sys.stderr)
        try:
            lines.append(gamedb_rows.rom_line(row))
        except ValueError as e:
            print("%s: error: %s" % (path, e), file=sys.stderr)
            failed = True
            continue
        known.append((title, prg_crc, chr_crc, key))
        print("%s: added \"%s\" (key %08X, mapper %d)" % (path, title, key, row[8]))

    if lines:
        with open(target, "a", encoding="utf-8", newline="\n") as f:
            f.write("".join(l + "\n" for l in lines))
        print("Rebuild to carry the new rows into the program.")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
