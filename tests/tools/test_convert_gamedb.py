"""Tests of the date, join and board rules of tools/convert_gamedb.py. Argument: the tools folder."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOLS = sys.argv[1]
del sys.argv[1]
sys.path.insert(0, TOOLS)
import convert_gamedb as C  # noqa: E402
import audit_gamedb as A  # noqa: E402
import nes2_header as N  # noqa: E402
import xml.etree.ElementTree as ET  # noqa: E402
import zlib  # noqa: E402


class JapaneseDates(unittest.TestCase):
    def test_only_a_date_of_the_japanese_release_counts(self):
        cases = [
            # (release info, region, date in the table)
            ("19851211 (JPN), 198611xx (USA)", "Jpn, USA", "1985/12/11"),
            ("19871121(JPN), 198710xx (USA)", "Jpn, USA", "1987/11/21"),
            ("198510xx", "Jpn, USA", "????/??/??"),   # the US launch, not Japan's
            ("198510xx", "Jpn", "1985/10/??"),
            ("(19880416", "Jpn", "1988/4/16"),        # a stray character does not lose the date
            ("1988041?", "Jpn", "1988/4/1?"),
            ("19880x16", "Jpn", "1988/?/16"),       # "0?": a month from 1 to 9
            ("1986? (Eur)", "World", "????/??/??"),
        ]
        for release, region, expected in cases:
            with self.subTest(release=release, region=region):
                self.assertEqual(C.format_date(C.japanese_release(release, region), None), expected)
        # A Japan-only entry without a release date falls back on its year.
        self.assertEqual(C.format_date(C.japanese_release("", "Jpn"), "1989"), "1989/??/??")


class SoftListJoin(unittest.TestCase):
    def setUp(self):
        fd, self.path = tempfile.mkstemp(suffix=".csv")
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            f.write("id,release_date,title,publisher,bit_memory,price\n"
                    "1,1985-12-19,ボンバーマン,ハドソン,192K,4900\n"
                    "2,1985-12-19,バイナリィランド,ハドソン,192K,4900\n"
                    "3,1986-03-01,ボンバーマン,ハドソン,192K,4900\n")
        self.soft = C.SoftList(self.path)

    def tearDown(self):
        os.remove(self.path)

    def test_an_exact_title_joins_within_a_month_of_the_date(self):
        self.assertEqual([r["id"] for r in self.soft.exact("1985-12-19", "ボンバーマン")], ["1"])
        self.assertEqual([r["id"] for r in self.soft.exact("1985-12-21", "ボンバーマン")], ["1"])
        self.assertEqual(self.soft.exact("1985-12-21", "ボンバー"), [])          # not exact
        self.assertEqual(self.soft.exact("1986-06-01", "ボンバーマン"), [])      # months apart


class BoardCapacity(unittest.TestCase):
    def test_nrom_holds_32_kb_prg_and_8_kb_chr(self):
        self.assertIsNone(C.capacity_problem(0, 32768, 8192))
        self.assertIn("8 KB CHR", C.capacity_problem(0, 32768, 32768))
        self.assertIsNone(C.capacity_problem(3, 32768, 32768))


def part_of(prg_kb, chr_kb, **features):
    xml = "<part>%s<dataarea name=\"prg\" size=\"%d\"/>%s</part>" % (
        "".join('<feature name="%s" value="%s"/>' % (k.replace("_", "-"), v) for k, v in features.items()),
        prg_kb * 1024, '<dataarea name="chr" size="%d"/>' % (chr_kb * 1024) if chr_kb else "")
    part = ET.fromstring(xml)
    return {f.get("name"): f.get("value") for f in part.findall("feature")}, part


class AuditedBoards(unittest.TestCase):
    """The boards the audit found numbered wrong, and boards of the same slot that stay."""

    def test_mended_slots_and_their_neighbours(self):
        cases = [
            # (entry, PRG KB, CHR KB, features, mapper)
            ("avpachi", 32, 64, dict(slot="cnrom", pcb="NES-CNROM"), 148),
            ("train4jr", 32, 64, dict(slot="cnrom", pcb="BANDAI-74*161/32"), 3),
            ("smb", 32, 32, dict(slot="cnrom", pcb="NES-CNROM"), 3),
            ("avsrpchi", 64, 64, dict(slot="gxrom", pcb="2209-A"), 79),
            ("zgundamfv", 32, 8, dict(slot="gxrom", pcb="BANDAI-GNROM"), 0),
            ("dballj", 128, 32, dict(slot="gxrom", pcb="BANDAI-GNROM"), 66),
            ("avsoccer", 32, 64, dict(slot="hes", pcb="HES"), 148),
            ("mjcompan", 64, 64, dict(slot="hes", pcb="HES"), 79),
            ("mjsamit", 64, 64, dict(slot="nina006", pcb="UNL-SA-016-1M"), 79),
            ("moneygam", 128, 32, dict(slot="sxrom_a", pcb="HVC-SJROM"), 155),
            ("zelda", 128, 0, dict(slot="sxrom_a", pcb="HVC-SNROM"), 1),
            ("spaceshd", 64, 128, dict(slot="discrete_74x161", mirroring="pcb_controlled"), 70),
            ("arknoid2", 64, 128, dict(slot="discrete_74x161", mirroring="pcb_controlled"), 152),
            ("colordr", 64, 64, dict(slot="discrete_74x377"), 11),
        ]
        for name, prg_kb, chr_kb, features, mapper in cases:
            with self.subTest(name=name):
                f, part = part_of(prg_kb, chr_kb, **features)
                self.assertEqual(C.board_mapper(f, part, name), mapper)


class HeaderCheck(unittest.TestCase):
    def test_a_header_is_checked_against_the_headered_crc_without_rom_bytes(self):
        body = bytes(range(256)) * 64  # 16 KB PRG, no CHR
        fields = dict(submapper=0, prgRam=0, prgNvram=8192, chrRam=8192, chrNvram=0, battery=1, console=0,
                      timing=0, expansion=1)
        header = N.header_bytes(1, 3, len(body), 0, fields)
        file_crc = zlib.crc32(header + body)
        self.assertEqual(N.file_crc(header, zlib.crc32(body), len(body)), file_crc)
        needed = N.header_crc_needed(file_crc, zlib.crc32(body), len(body))
        self.assertEqual(needed, zlib.crc32(header))
        # A derivation off by the submapper and the expansion device finds the header that passes.
        off = dict(fields, submapper=5, expansion=0)
        self.assertEqual(N.find_header(1, 1, len(body), 0, off, needed), (fields, 1))
        self.assertIsNone(N.find_header(2, 1, len(body), 0, fields, needed, depth_limit=1))


class Audit(unittest.TestCase):
    def test_a_title_row_whose_mapper_differs_from_the_checked_header_is_printed(self):
        fields = dict(submapper=0, prgRam=0, prgNvram=0, chrRam=0, chrNvram=0, battery=0, console=0,
                      timing=0, expansion=1)
        prg = bytes(range(256)) * 128
        chr_ = bytes(reversed(range(256))) * 256
        # No-Intro's file is mapper 148 with vertical mirroring; our rows say 3 and 148.
        header = N.header_bytes(148, 0, len(prg), len(chr_), fields)
        entry = {"catalogueName": "Sachen Game (Jpn)", "prgCrc32": "%08X" % zlib.crc32(prg), "prgKb": "32",
                 "chrCrc32": "%08X" % zlib.crc32(chr_), "chrKb": "64", "mapper": "3", "mirroring": "0",
                 "nametable": "V", "nesCrc32": "%08X" % zlib.crc32(header + prg + chr_)}
        entry.update({k: str(v) for k, v in fields.items()})
        title = {"localTitle": "T", "source": "mame:t", "prgCrc32": entry["prgCrc32"], "chrCrc32": entry["chrCrc32"],
                 "prgKb": "32", "chrKb": "64", "mirroring": "0", "notes": "SRAM 8KB"}
        for mapper, expected in (("3", {"rows": 1, "mapper": 1, "battery": 1}), ("148", {"rows": 1, "mapper": 0})):
            with self.subTest(mapper=mapper):
                counts = A.audit([dict(entry, mapper=mapper)], [dict(title, mapper=mapper)], False)
                for key, value in expected.items():
                    self.assertEqual(counts[key], value, key)


FIXTURE_LIST = """<?xml version="1.0"?>
<!-- license:CC0 -->
<softwarelist name="nes" description="fixture">
	<software name="tjpn">
		<description>Test Quest (Jpn)</description>
		<year>1986</year>
		<publisher>Test Soft</publisher>
		<info name="serial" value="TST-01"/>
		<info name="release" value="19860221"/>
		<info name="alt_title" value="テストクエスト"/>
		<part name="cart" interface="nes_cart">
			<feature name="slot" value="sxrom"/>
			<feature name="pcb" value="HVC-SNROM-03"/>
			<dataarea name="prg" size="131072">
				<rom name="prg" size="131072" crc="11111111" sha1="0000000000000000000000000000000000000001" offset="00000"/>
			</dataarea>
			<dataarea name="vram" size="8192">
			</dataarea>
			<dataarea name="bwram" size="8192">
			</dataarea>
		</part>
	</software>
	<software name="tusa">
		<description>Test Racer (USA)</description>
		<year>1988</year>
		<publisher>Test Games</publisher>
		<part name="cart" interface="nes_cart">
			<feature name="slot" value="nrom"/>
			<feature name="pcb" value="NES-NROM-256-04"/>
			<feature name="mirroring" value="vertical"/>
			<dataarea name="prg" size="32768">
				<rom name="prg" size="32768" crc="22222222" sha1="0000000000000000000000000000000000000002" offset="00000"/>
			</dataarea>
			<dataarea name="chr" size="8192">
				<rom name="chr" size="8192" crc="33333333" sha1="0000000000000000000000000000000000000003" offset="00000"/>
			</dataarea>
		</part>
	</software>
</softwarelist>
"""

FIXTURE_SOFT_LIST = "id,release_date,title,publisher,bit_memory,price\n1,1986-02-21,テストクエスト,テストソフト,1M+64KRAM,5500\n"

FIXTURE_NOINTRO = """game (
	name "Test Racer (USA)"
	region "USA"
	rom ( name "Test Racer (USA).nes" size 40976 crc 44444444 md5 00 sha1 00 )
	rom ( name "Test Racer (USA).unh" size 40960 crc 55555555 md5 00 sha1 00 )
)
"""


class ConverterRuns(unittest.TestCase):
    """The converter run twice, in processes that order sets and dicts of strings differently, writes
    the same tables byte for byte."""

    def test_two_runs_write_the_same_tables(self):
        roms = os.path.join(TOOLS, os.pardir, ".cache", "roms")
        if not os.path.isdir(roms):
            self.skipTest("needs the homebrew images in .cache/roms (tools/setup.sh --tests)")
        with tempfile.TemporaryDirectory() as work:
            gamedb = os.path.join(work, "data", "gamedb")
            os.makedirs(gamedb)
            os.symlink(os.path.abspath(roms), os.path.join(work, "data", "roms"))
            for name, text in (("mame_hash_nes.xml", FIXTURE_LIST), ("famicom_soft_list.csv", FIXTURE_SOFT_LIST),
                               ("nointro_nes_libretro.dat", FIXTURE_NOINTRO)):
                with open(os.path.join(gamedb, name), "w", encoding="utf-8") as f:
                    f.write(text)
            outputs = []
            for seed in ("0", "1"):
                out = os.path.join(work, "out" + seed)
                subprocess.run([sys.executable, os.path.join(TOOLS, "convert_gamedb.py"), os.path.join(work, "data"),
                                "--out", out], check=True, capture_output=True,
                               env=dict(os.environ, PYTHONHASHSEED=seed))
                tables = {}
                for name in ("title_table.tsv", "rom_table.tsv", "catalogue.tsv"):
                    with open(os.path.join(out, name), "rb") as f:
                        tables[name] = f.read()
                outputs.append(tables)
            self.assertEqual(outputs[0], outputs[1])
            rows = [l for l in outputs[0]["catalogue.tsv"].decode("utf-8").splitlines() if l and not l.startswith("#")]
            self.assertEqual([r.split("\t")[0] for r in rows], ["Test Quest (Jpn)", "Test Racer (USA)"])


if __name__ == "__main__":
    unittest.main()
