#!/usr/bin/env python3
"""Prints the mapper coverage report: how many rows of the game database's title table (the
Japanese releases) have a mapper whose shipped script the board table of the mapper tests proves,
and the missing mappers, most rows first; then the same for the all-regions catalogue, every row and
its releases alone, where the build has one.

    python3 tools/mapper_coverage.py [--tests build-check/bin/mapper_tests] [--catalogue FILE]

A mapper counts when the built test program has a round-trip case for it (the board table's
DumpGivesBackTheImage cases) and mapper/N.nut exists. The report says what is covered, not that it
passes: run the tests for that.
"""

import argparse
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROUND_TRIP_SUITE = "Boards/MapperLibrary."
ROUND_TRIP_CASE = re.compile(r"^\s+DumpGivesBackTheImage/m(\d+)_")
UNKNOWN_MAPPER = 255
TITLE_MAPPER_COLUMN = 9


def round_trip_mappers(listing):
    """The mapper numbers of the round-trip cases in a --gtest_list_tests listing."""
    mappers = set()
    suite = None
    for line in listing.splitlines():
        if line and not line[0].isspace():
            suite = line.strip()
            continue
        match = ROUND_TRIP_CASE.match(line)
        if suite == ROUND_TRIP_SUITE and match:
            mappers.add(int(match.group(1)))
    return mappers


def with_scripts(mappers, scripts):
    """The mappers whose script ships in the folder scripts."""
    return {m for m in mappers if os.path.isfile(os.path.join(scripts, "%d.nut" % m))}


def title_mappers(lines):
    """The mapper of every row of the title table, as the build reads it (comments and blank lines
    are not rows)."""
    mappers = []
    for line in lines:
        line = line.rstrip("\r\n")
        if not line or line.startswith("#"):
            continue
        mappers.append(int(line.split("\t")[TITLE_MAPPER_COLUMN]))
    return mappers


def catalogue_rows(lines):
    """(mapper, kind) of every row of the catalogue, its columns found by the names of its '#columns:'
    line; kind is "" when the catalogue has no such column. No such line: no rows."""
    columns = None
    rows = []
    for line in lines:
        line = line.rstrip("\r\n")
        if line.startswith("#columns:"):
            columns = line[len("#columns:"):].strip().split("\t")
            continue
        if not line or line.startswith("#") or columns is None or "mapper" not in columns:
            continue
        fields = line.split("\t")
        kind = fields[columns.index("kind")] if "kind" in columns else ""
        rows.append((int(fields[columns.index("mapper")]), kind))
    return rows


def coverage(titles, verified):
    """(covered rows, missing mappers as (mapper, rows) with the most rows first)."""
    covered = 0
    missing = {}
    for mapper in titles:
        if mapper in verified:
            covered += 1
        else:
            missing[mapper] = missing.get(mapper, 0) + 1
    by_rows = sorted(sorted(missing.items()), key=lambda item: -item[1])
    return covered, by_rows


def report(titles, verified, what="titleTable rows"):
    covered, missing = coverage(titles, verified)
    share = 100.0 * covered / len(titles)
    names = "".join(" %d%s (%d)" % (mapper, " [unknown]" if mapper == UNKNOWN_MAPPER else "", rows)
                    for mapper, rows in missing)
    return ("mapper coverage: %d of %d %s (%.1f %%) have a verified script\n"
            "missing mappers (rows):%s\n" % (covered, len(titles), what, share, names))


def catalogue_report(rows, verified):
    """The catalogue's lines of the report: every row, then its releases where it names kinds."""
    if not rows:
        return ""
    text = report([mapper for mapper, _ in rows], verified, "catalogue rows, all regions")
    releases = [mapper for mapper, kind in rows if kind == "release"]
    if releases:
        text += report(releases, verified, "catalogue releases, all regions")
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tests", default=os.path.join(ROOT, "build-check", "bin", "mapper_tests"),
                        help="the built mapper test program (default: %(default)s)")
    parser.add_argument("--titles", default=os.path.join(ROOT, "src", "cartdb", "data", "title_table.tsv"))
    parser.add_argument("--scripts", default=os.path.join(ROOT, "mapper"))
    parser.add_argument("--catalogue", default=os.path.join(ROOT, "src", "cartdb", "data", "catalogue.tsv"),
                        help="the all-regions catalogue; left out when missing (default: %(default)s)")
    args = parser.parse_args()

    try:
        listing = subprocess.run([args.tests, "--gtest_list_tests",
                                  "--gtest_filter=" + ROUND_TRIP_SUITE + "DumpGivesBackTheImage/*"],
                                 check=True, capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit("mapper_coverage: cannot list the tests of %s (build the target mapper_tests): %s"
                 % (args.tests, error))
    cases = round_trip_mappers(listing)
    if not cases:
        sys.exit("mapper_coverage: %s has no round-trip cases" % args.tests)
    verified = with_scripts(cases, args.scripts)

    with open(args.titles, encoding="utf-8") as table:
        titles = title_mappers(table)
    if not titles:
        sys.exit("mapper_coverage: %s has no rows" % args.titles)
    sys.stdout.write(report(titles, verified))

    if os.path.isfile(args.catalogue):
        with open(args.catalogue, encoding="utf-8") as catalogue:
            sys.stdout.write(catalogue_report(catalogue_rows(catalogue), verified))
    else:
        sys.stdout.write("no all-regions catalogue at %s\n" % args.catalogue)


if __name__ == "__main__":
    main()
