"""Tests of tools/mapper_coverage.py. Arguments: the tools folder, then optionally the built mapper
test program, whose listing the tool must still understand."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOLS = sys.argv[1]
MAPPER_TESTS = sys.argv[2] if len(sys.argv) > 2 else None
del sys.argv[1:]
sys.path.insert(0, TOOLS)
import mapper_coverage as M  # noqa: E402

LISTING = """Running main() from gtest_main.cc
Boards/MapperLibrary.
  DumpGivesBackTheImage/m0_NROM_prg16_chr0_ram0  # GetParam() = mapper 0 NROM PRG 16384 CHR 0 RAM 0
  DumpGivesBackTheImage/m185_CS0_prg16_chr8_ram0  # GetParam() = mapper 185
  DumpGivesBackTheImage/m4__prg32_chr0_ram0  # GetParam() = mapper 4
Boards/MapperSaveRam.
  RoundTripsWithoutTouchingTheRest/m5__prg128_chr0_ram8  # GetParam() = mapper 5
"""


def title_row(mapper, source=True):
    fields = ["Title", "1986/??/??", "Maker", "", "0", "12345678", "128", "9ABCDEF0", "128", str(mapper), ""]
    return "\t".join(fields + (["mame"] if source else [])) + "\n"


class Reading(unittest.TestCase):
    def test_only_the_round_trip_cases_count(self):
        self.assertEqual(M.round_trip_mappers(LISTING), {0, 4, 185})

    def test_title_rows_are_the_lines_the_build_reads(self):
        lines = ["# a comment\n", "\n", title_row(4), title_row(1, source=False).replace("\n", "\r\n"),
                 "#" + title_row(7)]
        self.assertEqual(M.title_mappers(lines), [4, 1])

    def test_a_mapper_without_its_script_is_not_verified(self):
        with tempfile.TemporaryDirectory() as scripts:
            for name in ("0.nut", "4.nut", "4.txt"):
                open(os.path.join(scripts, name), "w").close()
            os.mkdir(os.path.join(scripts, "185.nut"))
            self.assertEqual(M.with_scripts({0, 4, 185, 5}, scripts), {0, 4})


class Catalogue(unittest.TestCase):
    def test_columns_are_found_by_their_names(self):
        lines = ["# a comment\n", "#columns: name\tkind\tprgKb\tmapper\tsource\n", "A (USA)\trelease\t128\t11\tx\n",
                 "\n", "B (Jpn)\tpirate\t32\t0\tx\r\n", "#C\trelease\t32\t4\tx\n"]
        self.assertEqual(M.catalogue_rows(lines), [(11, "release"), (0, "pirate")])

    def test_rows_without_a_columns_line_or_kind(self):
        self.assertEqual(M.catalogue_rows(["A\t4\n"]), [])
        self.assertEqual(M.catalogue_rows(["#columns: name\tmapper\n", "A\t4\n"]), [(4, "")])

    def test_every_row_then_the_releases(self):
        rows = [(11, "release"), (11, "release"), (4, "release"), (4, "pirate")]
        self.assertEqual(M.catalogue_report(rows, {4}),
                         "mapper coverage: 2 of 4 catalogue rows, all regions (50.0 %) have a verified script\n"
                         "missing mappers (rows): 11 (2)\n"
                         "mapper coverage: 1 of 3 catalogue releases, all regions (33.3 %) have a verified script\n"
                         "missing mappers (rows): 11 (2)\n")
        self.assertEqual(M.catalogue_report([], {4}), "")


class Report(unittest.TestCase):
    def test_missing_mappers_most_rows_first_then_by_number(self):
        titles = [4, 4, 4, 1, 255, 23, 23, 16, 16, 1]
        covered, missing = M.coverage(titles, {4})
        self.assertEqual(covered, 3)
        self.assertEqual(missing, [(1, 2), (16, 2), (23, 2), (255, 1)])
        self.assertEqual(M.report(titles, {4}),
                         "mapper coverage: 3 of 10 titleTable rows (30.0 %) have a verified script\n"
                         "missing mappers (rows): 1 (2) 16 (2) 23 (2) 255 [unknown] (1)\n")

    def test_full_coverage_names_no_mapper(self):
        self.assertEqual(M.report([0, 0], {0}).splitlines()[1], "missing mappers (rows):")


@unittest.skipUnless(MAPPER_TESTS, "no mapper test program given")
class AgainstTheBuiltTests(unittest.TestCase):
    def test_the_tool_finds_the_board_table(self):
        result = subprocess.run([sys.executable, os.path.join(TOOLS, "mapper_coverage.py"), "--tests", MAPPER_TESTS],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout, r"^mapper coverage: \d+ of \d+ titleTable rows")


if __name__ == "__main__":
    unittest.main()
