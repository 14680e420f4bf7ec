#!/usr/bin/env python3
"""Prints the title rows whose mapper, sizes, mirroring or battery differ from the No-Intro header.

    python3 tools/audit_gamedb.py [--all] [--catalogue FILE] [--titles FILE]

Reads only the committed data files: the catalogue holds, for each entry that No-Intro has, the
CRC-32 of No-Intro's headered file as a check value. The header that gives that CRC is found again
by trying headers: first the catalogue's own fields, then every mapper with the fields near the
catalogue's, one field changed, then two. With --all it audits every catalogue entry instead of the
title rows (slow: minutes). The last line
counts the rows that differ, by what differs.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import nes2_header  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "src", "cartdb", "data")
NAMETABLE_CODE = {"V": 0, "H": 1, "4": 4}
FIELD_COLUMNS = ("submapper", "prgRam", "prgNvram", "chrRam", "chrNvram", "battery", "console", "timing",
                 "expansion")


def read_rows(path):
    columns = None
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#columns: "):
                columns = line[len("#columns: "):].split("\t")
            elif line and not line.startswith("#"):
                rows.append(dict(zip(columns, line.split("\t"))))
    return rows



def nointro_header(entry):
    """(mapper, nametable code, fields) of the header that gives the entry's check value, or None."""
    nes_crc = int(entry["nesCrc32"], 16)
    if not nes_crc:
        return None
    prg_size = int(entry["prgKb"]) * 1024
    chr_size = int(entry["chrKb"]) * 1024
    body_crc = int(entry["prgCrc32"], 16)
    if chr_size:
        body_crc = nes2_header.crc_combine(body_crc, int(entry["chrCrc32"], 16), chr_size)
    needed = nes2_header.header_crc_needed(nes_crc, body_crc, prg_size + chr_size)
    fields = {name: int(entry[name]) for name in FIELD_COLUMNS}
    ours = int(entry["mapper"])
    nametable = NAMETABLE_CODE[entry["nametable"]]
    # Our mapper with the fields near ours first, then any mapper with one field changed.
    found = nes2_header.find_header(ours, nametable, prg_size, chr_size, fields, needed) if ours < 256 else None
    if found:
        return ours, found[1], found[0]
    for depth in (1, 2):
        for mapper in range(256):
            if mapper == ours:
                continue
            found = nes2_header.find_header(mapper, nametable, prg_size, chr_size, fields, needed, depth)
            if found:
                return mapper, found[1], found[0]
    return None


def differences(row, header):
    """What differs between a row (mapper, mirroring 0/1/3/4, battery) and No-Intro's header."""
    mapper, nametable, fields = header
    found = []
    if row["mapper"] != mapper:
        found.append("mapper %d, No-Intro %d" % (row["mapper"], mapper))
    # A board that sets mirroring itself has no fixed value to compare.
    if row["mirroring"] != 3 and row["mirroring"] != nametable:
        found.append("mirroring %s, No-Intro %s" % ("VH??4"[row["mirroring"]], "VH??4"[nametable]))
    if row["mirroring"] == 3 and nametable == 4:
        found.append("mirroring mapper-controlled, No-Intro four-screen")
    if row["battery"] != fields["battery"]:
        found.append("battery %s, No-Intro %s" % ("yes" if row["battery"] else "no",
                                                  "yes" if fields["battery"] else "no"))
    return found


def audit(catalogue, titles, everything):
    by_dump = {}
    for entry in catalogue:
        by_dump.setdefault((entry["prgCrc32"], entry["chrCrc32"], entry["prgKb"], entry["chrKb"]), entry)
    if everything:
        subjects = [(entry, {"name": entry["catalogueName"], "mapper": int(entry["mapper"]),
                             "mirroring": int(entry["mirroring"]), "battery": int(entry["battery"])})
                    for entry in catalogue]
    else:
        subjects = []
        for t in titles:
            entry = by_dump.get((t["prgCrc32"], t["chrCrc32"], t["prgKb"], t["chrKb"]))
            if entry:
                subjects.append((entry, {"name": "%s (%s)" % (t["localTitle"], t["source"]),
                                         "mapper": int(t["mapper"]), "mirroring": int(t["mirroring"]),
                                         "battery": 0 if t["notes"] == "-" else 1}))
    counts = {"mapper": 0, "mirroring": 0, "battery": 0, "unmatched": 0, "rows": 0}
    for entry, row in subjects:
        header = nointro_header(entry)
        if header is None:
            if int(entry["nesCrc32"], 16):
                counts["unmatched"] += 1
                print("%s: no header near ours gives No-Intro's file" % row["name"])
            continue
        found = differences(row, header)
        if found:
            counts["rows"] += 1
            for what in ("mapper", "mirroring", "battery"):
                counts[what] += any(f.startswith(what) for f in found)
            print("%s: %s" % (row["name"], "; ".join(found)))
    print("%d rows differ: mapper %d, mirroring %d, battery %d; %d with No-Intro's file but no header found"
          % (counts["rows"], counts["mapper"], counts["mirroring"], counts["battery"], counts["unmatched"]))
    return counts


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--all", action="store_true", help="audit every catalogue entry")
    parser.add_argument("--catalogue", default=os.path.join(DATA, "catalogue.tsv"))
    parser.add_argument("--titles", default=os.path.join(DATA, "title_table.tsv"))
    args = parser.parse_args()
    audit(read_rows(args.catalogue), read_rows(args.titles), args.all)


if __name__ == "__main__":
    main()
