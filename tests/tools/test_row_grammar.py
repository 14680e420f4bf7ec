"""The Python tools and the table generator read a database row by one grammar: each line is
accepted by both or refused by both, an accepted one gives both the same values, and both name the
same columns. Arguments: the tools folder, the generator program, the formats room's folder."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

TOOLS, GENERATOR, FORMATS = sys.argv[1:4]
del sys.argv[1:4]
sys.path.insert(0, TOOLS)
import gamedb_rows  # noqa: E402

TITLE = "Any\t1986/1/1\tMaker\tAny\t1\t12345678\t32\t00000000\t0\t0\t-\n"
GOOD = ["Lode Hunter", "1", "0", "1A2B3C4D", "32768", "0BADF00D", "8192", "99887766", "0"]


def with_field(index, value):
    fields = list(GOOD)
    fields[index] = value
    return "\t".join(fields)


LINES = [
    "\t".join(GOOD),
    "\t".join(GOOD) + "\tmy dumps",
    "\t".join(GOOD) + "\t",
    with_field(0, "ロードハンター"),
    with_field(0, "Bell\x07"),
    with_field(0, "C1 \x85"),
    with_field(0, "   "),
    with_field(1, "4"),
    with_field(1, "2"),
    with_field(1, "01"),
    with_field(1, "-1"),
    with_field(2, "2"),
    with_field(3, "1a2b3c4d"),
    with_field(3, "1A2B3C4"),
    with_field(3, "0x2B3C4D"),
    with_field(3, "+1A2B3C4"),
    with_field(4, "0"),
    with_field(4, "8192"),
    with_field(4, "4096"),
    with_field(4, "8388608"),
    with_field(4, "8396800"),
    with_field(4, "1234567890"),
    with_field(5, "00000000"),
    with_field(6, "0"),
    with_field(7, "9988776G"),
    with_field(8, "255"),
    with_field(8, "256"),
    with_field(8, ""),
    "a\tb",
    "\t".join(GOOD) + "\tsource\textra",
]

ROW = re.compile(r'^    \{u"(.*)", (\d+), (\d+), 0x([0-9A-Fa-f]{8})u, (\d+), 0x([0-9A-Fa-f]{8})u, (\d+), '
                 r'0x([0-9A-Fa-f]{8})u, (\d+)\},$', re.M)


def generate(line):
    """The generator's values for a rom line, or None when it refuses the line."""
    with tempfile.TemporaryDirectory() as folder:
        titles = os.path.join(folder, "titles.tsv")
        roms = os.path.join(folder, "roms.tsv")
        out = os.path.join(folder, "tables.cpp")
        with open(titles, "w", encoding="utf-8", newline="") as f:
            f.write(TITLE)
        with open(roms, "w", encoding="utf-8", newline="") as f:
            f.write(line + "\n")
        run = subprocess.run([GENERATOR, out, titles, roms], capture_output=True, text=True)
        if run.returncode != 0:
            return None
        with open(out, encoding="utf-8") as f:
            rows = ROW.findall(f.read().split("romTable[]")[1].split("};")[0])
        assert len(rows) == 1, rows
        m = rows[0]
        return (int(m[1]), int(m[2]), int(m[3], 16), int(m[4]), int(m[5], 16), int(m[6]), int(m[7], 16), int(m[8]))


class RowGrammar(unittest.TestCase):
    def test_both_sides_accept_and_read_the_same_lines(self):
        for line in LINES:
            with self.subTest(line=line):
                try:
                    row = gamedb_rows.parse_rom_line(line)
                except ValueError:
                    row = None
                generated = generate(line)
                self.assertEqual(row is None, generated is None)
                if row is not None:
                    self.assertEqual(tuple(row[1:9]), generated)

    def test_both_sides_name_the_same_columns(self):
        with open(os.path.join(FORMATS, "database_row.cpp"), encoding="utf-8") as f:
            source = f.read()
        names = re.search(r"kRomColumnNames\[[^]]*\] = \{([^}]*)\}", source).group(1)
        self.assertEqual(tuple(re.findall(r'"(\w+)"', names)), gamedb_rows.ROM_COLUMNS)
        line = re.search(r'kRomColumnsLine\s*=\s*"([^"]*)"', source).group(1)
        self.assertEqual(line, "#columns: " + "\\t".join(gamedb_rows.ROM_COLUMNS) + "\\n")


if __name__ == "__main__":
    unittest.main()
