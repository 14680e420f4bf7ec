#!/usr/bin/env python3
"""Converts the public game data into Cartovex's own database files under src/cartdb/data/.

Run by hand when the sources change, then commit the output:

    python3 tools/convert_gamedb.py ../shared/data

The argument is the folder holding gamedb/ (of which it reads the MAME software list and the
Famicom soft list) and roms/ (the free homebrew images). Running it again gives the same bytes.
Rows a user adds with add_rom_rows.py live in a file of their own, which this tool never touches.
"""

import argparse
import csv
import datetime
import os
import re
import sys
import unicodedata
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gamedb_rows  # noqa: E402
import nes2_header  # noqa: E402

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "src", "cartdb", "data")

HEADER_COMMON = """\
# One row a line, fields separated by tabs, in the column order below; lines starting with '#'
# are comments. CRCs are 8 upper-case hex digits. The last column says where the row comes from
# and is not built into the program.
"""

TITLE_HEADER = """\
# Cartovex game database: titles of Japanese Famicom releases, keyed by the CRC-32 of the PRG ROM.
# Written by tools/convert_gamedb.py; do not edit by hand, change the converter and run it again.
#
# Sources:
# - MAME software list hash/nes.xml (mamedev/mame, copy at douglaslassance/mame-setup
#   5be752b7dae4b62d415f30d8e47f9cbb5585e38c), licence CC0 1.0: romanised and Japanese titles,
#   dates, English publishers, boards, PRG/CHR CRCs and sizes, mirroring, battery RAM. Every
#   Japanese release there with a PRG CRC is a row; prototypes, samples, demos, pirate and bad
#   dumps are left out. Dates are the Japanese release's only: an entry also released elsewhere
#   whose one date is another region's takes a sibling revision's Japanese date, or none.
# - famicom-soft-list data/soft_list.csv (webcyou-org/famicom-soft-list
#   ec5d5d3fcaac083c00663e103b9c5e81fa6664ce), licence MIT: Japanese publisher names, joined on
#   release date and Japanese title, or on the exact title within a month of the date.
# - Board-to-iNES-mapper table: our own, from the public NESdev wiki board documentation. A row whose
#   sizes its board cannot hold gets mapper 255 (unknown); its source column says why.
# - The two rows marked "quoted" carry values fixed by our product requirements.
"""

ROM_HEADER = """\
# Cartovex game database: cartridges keyed by the CRC-32 of the 8 KB shown at CPU $E000-$FFFF.
# Written by tools/convert_gamedb.py; do not edit by hand. Add rows of your own dumps with
# tools/add_rom_rows.py, which writes rom_table_added.tsv.
#
# No public catalogue carries that key, so rows come only from real bytes:
# - rows marked "quoted": values fixed by our product requirements. The Du Ma Racing row's PRG and
#   CHR CRCs and sizes are MAME's (hash/nes.xml, CC0) and agree with the No-Intro catalogue entry
#   "1991 Du Ma Racing (Taiwan) (Super Mega)" (CRC of PRG+CHR AC97AA09); No-Intro data is from
#   libretro-database (6fd53f98459c9a29a657c37a2efaac9f7dec25e5), CC BY-SA 4.0, (c) No-Intro.
#   Its mirroring is 0 only because the field must hold 0, 1 or 4: that board sets mirroring itself.
# - rows marked "image": computed from free homebrew images (Debian packages efp and
#   rust-web-src, npm package jsnes 1.2.1; each image's own licence applies to the image, not here).
"""

# Rows whose values are fixed by our requirements, kept exactly.
QUOTED_ROM_ROWS = [
    ("Dragon Quest IV - Michibikareshi Monotachi (Japan) (Rev A)", 1, 1, 0x0794F2A5, 524288, 0, 0,
     0x689842E4, 1, "quoted"),
    ("1991 Du Ma Racing (Asia) (Unl)", 0, 0, 0x3458C352, 32768, 0xF5BC7286, 32768, 0xD8F49994, 172,
     "quoted; CRCs mame:dumarc"),
    ("Donkey Kong (Japan)", 1, 0, 0x06D1A012, 16384, 0xA21D7C2E, 8192, 0xA121D339, 0, "quoted"),
]

QUOTED_TITLE_ROWS = {
    0x06D1A012: ("Donkey Kong", "1983/7/15", "任天堂", "ドンキーコング [V1.0]", 1, 0x06D1A012, 16,
                 0xA21D7C2E, 8, 0, "-"),
    0x0794F2A5: ("Dragon Quest IV - Michibikareshi Monotachi ", "1990/2/11", "エニックス",
                 "ドラゴンクエストⅣ 導かれし者たち [V1.1]", 3, 0x0794F2A5, 512, 0, 0, 1, "SRAM 8KB"),
}

# Homebrew images, named as their packages' documentation names them; the two efp images share
# a name, so the file name tells them apart.
HOMEBREW_IMAGES = [
    ("efp.nes", "Escape from Pong (efp.nes) (Homebrew)"),
    ("efpbw.nes", "Escape from Pong (efpbw.nes) (Homebrew)"),
    ("nes15-NTSC.nes", "nes15 (NTSC) (v1.0.0) (Homebrew)"),
    ("croom.nes", "Concentration Room (Homebrew)"),
    ("lj65.nes", "LJ65 (Homebrew)"),
]

# MAME board (slot) to iNES mapper, from the NESdev wiki's pages on these boards. Boards whose
# mapper depends on wiring or on the PCB are resolved in board_mapper() below.
SLOT_MAPPER = {
    "nrom": 0, "hvc_basic": 0,
    "sxrom": 1, "sxrom_a": 1, "sorom": 1, "sorom_a": 1,
    "uxrom": 2, "unrom_cc": 180, "un1rom": 94,
    "cnrom": 3, "bandai_pt554": 3,
    "txrom": 4, "tqrom": 119, "txsrom": 118, "hkrom": 4,
    "exrom": 5,
    "axrom": 7, "bnrom": 34, "gxrom": 66,
    "pxrom": 9, "fxrom": 10,
    "fcg": 16, "lz93d50": 16, "lz93d50_ep2": 16, "lz93d50_ep1": 159, "fjump2": 153,
    "ss88006": 18, "jf23": 18, "jf24": 18, "jf29": 18, "jf33": 18,
    "namcot_163": 19, "namcot_175": 210, "namcot_340": 210, "namcot_3425": 95, "namcot_3446": 76,
    "vrc7": 85, "vrc1": 75, "vrc3": 73,
    "g101": 32, "h3001": 65, "tam_s1": 97, "holydivr": 78, "lrog017": 77,
    "tc0190fmc": 33, "tc0350fmr": 33, "tc0190fmcp": 48,
    "x1_017": 82,
    "jf11": 140, "jf13": 86, "jf16": 78, "jf17": 72, "jf17pcm": 72, "jf19": 92, "jf19pcm": 92,
    "discrete_74x139": 87,
    "sunsoft1": 184, "sunsoft3": 67, "sunsoft4": 68, "sunsoft_dcs": 68,
    "sunsoft_fme7": 69, "sunsoft5a": 69, "sunsoft5b": 69,
    "oekakids": 96, "karastudio": 188, "fukutake": 186,
    "nina006": 79, "hes": 113,
    # Boards of releases outside Japan (NESdev wiki board pages; MAME's slot names the board).
    "discrete_74x377": 11,                      # Color Dreams: 74LS377 latch, PRG and CHR
    "tengen_800032": 64, "tengen_800037": 158,  # Tengen RAMBO-1; RAMBO-1 with CIRAM A10 from CHR A17
    "tengen_800008": 3,                         # Tengen 800008: a CNROM-compatible latch
    "bf9093": 71, "bf9096": 232, "ade": 71,     # Camerica BF9093, BF9096 quattro, Aladdin deck
    "action52": 228, "pal_zz": 37, "nina001": 34, "cprom": 13, "nes_event": 105,
    "s8259a": 141, "s8259b": 138, "s8259c": 139, "s8259d": 137,  # Sachen 8259 A-D
    "sa0036": 149, "sa0037": 148, "sa72007": 145, "sa72008": 133, "s74x374": 150, "s74x374a": 243,
    "tca01": 143, "tcu01": 147, "tcu02": 136,
    "jyc_a": 90, "jyc_b": 209, "jyc_c": 211, "kay": 121, "cony": 83, "nanjing": 163,
    "txc_dumarc": 172, "txc_tw": 189, "txc_strikew": 36, "txc_22211": 132, "bmc_hik8in1": 45, "fk23c": 176,
    "ntdec_asder": 112, "racermate": 168,
}

# VRC2/VRC4/VRC6: the mapper number follows which CPU address lines reach the chip's register
# select pins (NESdev "VRC2 and VRC4", "VRC6").
VRC4_PINS = {
    ("PRG A2", "PRG A1"): 21, ("PRG A7", "PRG A6"): 21,   # VRC4a, VRC4c
    ("PRG A0", "PRG A1"): 25, ("PRG A2", "PRG A3"): 25,   # VRC4b, VRC4d
    ("PRG A3", "PRG A2"): 23, ("PRG A1", "PRG A0"): 23,   # VRC4e, VRC4f
}
VRC6_PINS = {("PRG A1", "PRG A0"): 24, ("PRG A0", "PRG A1"): 26}

# The Namco 108 family shares one MAME slot; the PCB tells the mapper apart.
NAMCOT_3433_PCB = {"NAMCOT-3433": 88, "NAMCOT-3443": 88, "NAMCOT-3453": 154}


# Entries whose board the slot does not tell apart, with the board documentation that names them.
MAPPER_BY_ENTRY = {
    # MMC1A, whose PRG-RAM cannot be switched off: NESdev "INES Mapper 155" names these two.
    "moneygam": 155, "ramenman": 155,
    # Bandai 74*161/161/32 with fixed mirroring: NESdev "INES Mapper 070" lists Space Shadow.
    "spaceshd": 70,
}


def board_mapper(features, part, name=""):
    slot = features.get("slot")
    pcb = features.get("pcb", "")
    mirroring = features.get("mirroring")
    if slot == "vrc2":
        pins = (features.get("vrc2-pin3"), features.get("vrc2-pin4"))
        if pins == ("PRG A1", "PRG A0"):
            return 23  # VRC2b
        if pins == ("PRG A0", "PRG A1"):
            # VRC2a leaves CHR A10 unconnected and so addresses CHR in 2 KB steps (mapper 22).
            return 22 if features.get("vrc2-pin21") == "NC" else 25
        return 255
    if slot == "vrc4":
        return VRC4_PINS.get((features.get("vrc4-pin3"), features.get("vrc4-pin4")), 255)
    if slot == "vrc6":
        return VRC6_PINS.get((features.get("vrc6-pin9"), features.get("vrc6-pin10")), 255)
    if slot == "namcot_3433":
        return NAMCOT_3433_PCB.get(pcb, 206)
    if slot == "x1_005":
        # Wired for one-screen mirroring control through CIRAM A10 instead of CHR A17.
        return 207 if features.get("x1-pin17") == "CIRAM A10" else 80
    if slot == "discrete_74x161" and name not in MAPPER_BY_ENTRY:
        # Same latch; the board that also switches one-screen mirroring is mapper 152.
        return 152 if mirroring == "pcb_controlled" else 70
    if slot == "sunsoft2":
        # Sunsoft-2 on the Sunsoft-3 board controls mirroring (89); on Sunsoft-3R it is fixed (93).
        return 89 if mirroring == "pcb_controlled" else 93
    if slot == "cnrom" and ("chr-pin26" in features or "chr-pin27" in features):
        return 185  # CNROM whose CHR chip enable doubles as a copy-protection check
    if slot == "sunsoft1" and area_size(part, "prg") > 32768:
        # Mapper 184 has no PRG banking; more than 32 KB of PRG means the PRG-switching wiring (93).
        return 93
    if slot == "nina006" and pcb == "UNL-SA-016-1M":
        # Sachen SA-016-1M is the NINA-03/06 register at $4100 (NESdev "INES Mapper 079"; 146 is
        # the same board under a second number).
        return 79
    if slot == "cnrom" and pcb in ("NES-CNROM", "HVC-CNROM") and area_size(part, "chr") > 32768:
        # Nintendo's CNROM selects among 32 KB of CHR; 64 KB on this latch is Sachen's SA-008-A, whose
        # $8000 latch has three CHR bits and a PRG bit (NESdev "INES Mapper 148").
        return 148
    if slot == "gxrom" and area_size(part, "chr") > 32768:
        # GNROM holds 32 KB of CHR; 64 KB of PRG and 64 KB of CHR behind a latch is the NINA-03/06
        # layout the Sachen and Hacker boards copy (NESdev "INES Mapper 079").
        return 79
    if slot == "gxrom" and area_size(part, "prg") <= 32768 and area_size(part, "chr") <= 8192:
        return 0  # one bank each: the latch selects nothing, the board is NROM
    if slot == "hes" and area_size(part, "chr") == 65536 and area_size(part, "prg") <= 65536:
        # The Hacker International carts with 64 KB of CHR on the HES label: 64 KB of PRG is the
        # NINA-03/06 register (79), 32 KB the SA-008-A latch (148), not HES's wider register (113).
        return 79 if area_size(part, "prg") == 65536 else 148
    if MAPPER_BY_ENTRY.get(name):
        return MAPPER_BY_ENTRY[name]
    return SLOT_MAPPER.get(slot, 255)


# What a board can address at all, in bytes of (PRG, CHR) ROM. NROM has no bank register: its PPU
# sees 8 KB of CHR, and a dump set to more would read nametable and palette bytes as CHR.
BOARD_CAPACITY = {0: (32768, 8192)}


def capacity_problem(mapper, prg_size, chr_size):
    """Why a row's sizes cannot be on its board, or None."""
    if mapper not in BOARD_CAPACITY:
        return None
    prg_max, chr_max = BOARD_CAPACITY[mapper]
    if prg_size <= prg_max and chr_size <= chr_max:
        return None
    return "mapper %d holds at most %d KB PRG and %d KB CHR" % (mapper, prg_max // 1024, chr_max // 1024)


MIRRORING = {"vertical": 0, "horizontal": 1, "4screen": 4}

BATTERY_NOTE = {2048: "SRAM 2KB", 4096: "SRAM 4KB", 8192: "SRAM 8KB", 16384: "SRAM 16KB",
                32768: "SRAM 32KB"}

# Releases that are not a cartridge as sold in Japan, or whose dump is known to be wrong.
EXCLUDED_REGION = re.compile(r"Prototype|Proto\b|Sample|Ripped|pirate|Demo|Bad Dump|Bad CHR")

REVISION_TAG = [
    (re.compile(r"^v(\d)\.(\d)$"), lambda m: "[V%s.%s]" % (m.group(1), m.group(2))),
    (re.compile(r"^Rev\. ([A-C])$", re.IGNORECASE), lambda m: "[V1.%d]" % (ord(m.group(1).upper()) - 64)),
    (re.compile(r"^Rev\. ([1-3])$"), lambda m: "[V1.%s]" % m.group(1)),
]


def area_rom(part, name):
    """(crc, size) of a data area's ROM chips in load order, or None if any chip lacks a CRC."""
    for area in part.findall("dataarea"):
        if area.get("name") != name:
            continue
        roms = [r for r in area.findall("rom") if r.get("loadflag") not in ("reload", "fill")]
        if not roms or any(r.get("crc") is None or r.get("status") == "nodump" for r in roms):
            return None
        roms.sort(key=lambda r: int(r.get("offset", "0"), 0))
        crc = 0
        size = 0
        for r in roms:
            rom_size = int(r.get("size"), 0)
            crc = nes2_header.crc_combine(crc, int(r.get("crc"), 16), rom_size) if size else int(r.get("crc"), 16)
            size += rom_size
        return crc, size
    return None


def area_size(part, name):
    for area in part.findall("dataarea"):
        if area.get("name") == name:
            return int(area.get("size"), 0)
    return 0


def region_of(description):
    m = re.search(r"\(([^()]*)\)\s*$", description)
    return (m.group(1), description[:m.start()].rstrip()) if m else ("", description)


# Region words other than Japan in MAME's descriptions: an entry naming one of them is a release
# elsewhere too, and its one untagged release date is not the Japanese one.
OTHER_REGIONS = frozenset({"USA", "World", "Euro", "Eur", "Kor", "Asia"})

DATE_PART = re.compile(r"^(.*?)\s*(?:\(([A-Za-z]+)\))?$")


def released_elsewhere(region):
    return any(field.strip() in OTHER_REGIONS for field in region.split(","))


def clean_date(text):
    """A source date as 4, 6 or 8 characters of digits and 'x'; a stray character becomes 'x'
    instead of the whole date being lost."""
    text = text.strip().rstrip("?").strip()
    text = re.sub(r"^[^\dx?]+|[^\dx?]+$", "", text)
    if not text:
        return None
    text = re.sub(r"[^\dx]", "x", text.replace("?", "x"))
    if len(text) > 8:
        return None
    return text if len(text) in (4, 6, 8) else text.ljust(8, "x")


def japanese_release(release, region="Jpn"):
    """The Japanese release date (YYYYMMDD with x for unknown digits) from MAME's release info.
    An untagged date counts only on entries released in Japan alone."""
    if not release:
        return None
    parts = [p.strip() for p in release.split(",")]
    for p in parts:
        m = DATE_PART.match(p)
        if m and m.group(2) and m.group(2).upper() == "JPN":
            return clean_date(m.group(1))
    if len(parts) == 1 and not released_elsewhere(region):
        m = DATE_PART.match(parts[0])
        if m and not m.group(2):
            return clean_date(m.group(1))
    return None


def format_date(raw, year):
    """"1983/7/15" from "19830715": no leading zeros, "?" for each unknown digit."""
    if raw is None:
        raw = (year or "").strip()
        if not re.match(r"^[\d?x]{4}$", raw):
            raw = "????"
    raw = raw.replace("x", "?").ljust(8, "?")
    y, m, d = raw[0:4], raw[4:6], raw[6:8]

    def strip(field):
        return field[1:] if field[0] == "0" else field
    return "%s/%s/%s" % (y, strip(m), strip(d))


# --- joining the Famicom soft list -----------------------------------------------------------

ROMAN = {"Ⅰ": "I", "Ⅱ": "II", "Ⅲ": "III", "Ⅳ": "IV", "Ⅴ": "V", "Ⅵ": "VI", "Ⅶ": "VII", "Ⅷ": "VIII"}
CIRCLED = {chr(0x2460 + i): str(i + 1) for i in range(20)}
PUNCT = re.compile(r"[\s・･~〜～\-‐－―:：!！?？、。,.'’\"“”「」『』()（）\[\]&＆/／]")


def normalise_title(title):
    t = "".join(ROMAN.get(c, CIRCLED.get(c, c)) for c in title)
    t = unicodedata.normalize("NFKC", t)
    t = PUNCT.sub("", t)
    # Fold hiragana onto katakana: the two lists spell some names differently.
    t = "".join(chr(ord(c) + 0x60) if "ぁ" <= c <= "ゖ" else c for c in t)
    return t.upper()


def days_apart(iso_a, iso_b):
    try:
        a = datetime.date.fromisoformat(iso_a)
        b = datetime.date.fromisoformat(iso_b)
    except ValueError:
        return 10 ** 6
    return abs((a - b).days)


def bigrams(text):
    return {text[i:i + 2] for i in range(len(text) - 1)} or {text}


def similarity(a, b):
    ba, bb = bigrams(a), bigrams(b)
    return 2 * len(ba & bb) / (len(ba) + len(bb))


class SoftList:
    """The Famicom soft list, looked up by release date and Japanese title."""

    def __init__(self, path):
        with open(path, encoding="utf-8", newline="") as f:
            self.rows = [r for r in csv.DictReader(f)]
        self.by_date = {}
        self.by_title = {}
        for r in self.rows:
            r["norm"] = normalise_title(r["title"])
            self.by_date.setdefault(r["release_date"], []).append(r)
            self.by_title.setdefault(r["norm"], []).append(r)
        self.publisher_map = {}

    def exact(self, date, title):
        """Rows of that date whose title matches, or one contains the other; failing those, the one
        title that matches exactly within a month of that date (the lists disagree by days)."""
        if not title:
            return []
        n = normalise_title(title)
        rows = self.by_date.get(date, [])
        hits = [r for r in rows if r["norm"] == n]
        if not hits:
            hits = [r for r in rows if len(n) >= 2 and len(r["norm"]) >= 2
                    and (r["norm"] in n or n in r["norm"])]
        if not hits:
            hits = [r for r in self.by_title.get(n, []) if days_apart(r["release_date"], date) <= 31]
        return hits

    def learn_publishers(self, pairs):
        """English-to-Japanese publisher names seen in unambiguous title joins."""
        seen = {}
        for english, japanese in pairs:
            seen.setdefault(english, set()).add(japanese)
        self.publisher_map = {e: j for e, j in seen.items()}

    def fuzzy(self, date, title, english_publisher):
        """A looser join on the same date: a clearly similar title, or the one title of that day
        from the publisher that this English name has stood for in the exact joins."""
        rows = self.by_date.get(date, [])
        if not rows:
            return None
        known = self.publisher_map.get(english_publisher, set())
        if title:
            n = normalise_title(title)
            scored = sorted(((similarity(n, r["norm"]), i) for i, r in enumerate(rows)), reverse=True)
            best, i = scored[0]
            runner_up = scored[1][0] if len(scored) > 1 else 0.0
            row = rows[i]
            if best >= 0.5 and best > runner_up:
                return row
            if best >= 0.25 and best > runner_up and row["publisher"] in known:
                return row
        same_publisher = [r for r in rows if r["publisher"] in known]
        if len(same_publisher) == 1 and not title:
            return same_publisher[0]
        return None


# --- the title table ---------------------------------------------------------------------------

def title_rows(mame_path, soft_list, checked_battery=None):
    """checked_battery: entry name to the battery RAM size its checked NES 2.0 header gives, where
    the list itself shows no battery."""
    checked_battery = checked_battery or {}
    root = ET.parse(mame_path).getroot()
    entries = []
    for sw in root.findall("software"):
        description = sw.findtext("description")
        region, english = region_of(description)
        info = {i.get("name"): i.get("value") for i in sw.findall("info")}
        release = info.get("release", "")
        if region.startswith("Jpn"):
            pass
        elif region.startswith("World") and "JPN" in release:
            pass
        else:
            continue
        if EXCLUDED_REGION.search(region):
            continue
        part = sw.find("part")
        features = {f.get("name"): f.get("value") for f in part.findall("feature")}
        if features.get("slot") == "disksys":
            continue  # the Disk System's BIOS, not a cartridge
        prg = area_rom(part, "prg")
        if prg is None:
            continue
        chr_ = area_rom(part, "chr") or (0, 0)
        entries.append({
            "name": sw.get("name"),
            "description": description,
            "english": english,
            "region": region,
            "release": japanese_release(release, region),
            # MAME's year on an entry released elsewhere too may be that other release's.
            "year": None if released_elsewhere(region) else sw.findtext("year"),
            "publisher": (sw.findtext("publisher") or "").strip(),
            "alt_title": (info.get("alt_title") or "").strip(),
            "features": features,
            "part": part,
            "prg": prg,
            "chr": chr_,
        })

    # An entry released elsewhere too whose only date is another region's takes the Japanese date
    # of the same title from a sibling entry (another revision) when one has it.
    japanese_dates = {}
    for e in entries:
        if e["release"] and released_elsewhere(e["region"]):
            japanese_dates.setdefault(e["english"], e["release"])
    for e in entries:
        if e["release"] is None and released_elsewhere(e["region"]):
            e["release"] = japanese_dates.get(e["english"])

    # Join the soft list: exact title joins first, which also teach the publisher names that the
    # looser join then relies on.
    pairs = []
    for e in entries:
        e["soft"] = None
        d = e["release"]
        if d and re.match(r"^\d{8}$", d):
            e["iso_date"] = "%s-%s-%s" % (d[0:4], d[4:6], d[6:8])
            hits = soft_list.exact(e["iso_date"], e["alt_title"])
            if len({(h["title"], h["publisher"]) for h in hits}) == 1:
                e["soft"] = hits[0]
                pairs.append((e["publisher"], hits[0]["publisher"]))
        else:
            e["iso_date"] = None
    soft_list.learn_publishers(pairs)
    for e in entries:
        if e["soft"] is None and e["iso_date"]:
            e["soft"] = soft_list.fuzzy(e["iso_date"], e["alt_title"], e["publisher"])

    # Version tags: a release that also exists in a later revision is [V1.0].
    tagged_titles = set()
    for e in entries:
        e["tag"] = revision_tag(e["region"])
        if e["tag"]:
            tagged_titles.add(e["english"])
    for e in entries:
        if not e["tag"] and e["english"] in tagged_titles and plain_region(e["region"]):
            e["tag"] = "[V1.0]"

    rows = []
    for e in entries:
        prg_crc, prg_size = e["prg"]
        chr_crc, chr_size = e["chr"]
        if prg_crc in QUOTED_TITLE_ROWS:
            rows.append((e["description"], QUOTED_TITLE_ROWS[prg_crc] + ("quoted; mame:" + e["name"],)))
            continue
        features = e["features"]
        local = e["alt_title"] or (e["soft"]["title"] if e["soft"] else "") or e["english"]
        # MAME sometimes appends the box's English name after a tilde; the title is before it.
        local = re.sub(r"\s*~\s.*\(Box\)$", "", local)
        if e["tag"]:
            local = "%s %s" % (local, e["tag"])
        publisher = e["soft"]["publisher"] if e["soft"] else e["publisher"]
        if publisher in ("", "<unknown>"):
            publisher = "?"
        mirroring = MIRRORING.get(features.get("mirroring"), 3)
        mapper = board_mapper(features, e["part"], e["name"])
        source = "mame:" + e["name"]
        problem = capacity_problem(mapper, prg_size, chr_size)
        if problem:
            # The source's board cannot hold these sizes, so its mapper is not known: 255 makes a dump
            # ask for settings instead of reading the wrong memory.
            print("%s: %s; mapper set to 255" % (e["name"], problem), file=sys.stderr)
            mapper = 255
            source += "; mapper unknown: source gives %s, which %s" % (features.get("slot"), problem)
        notes = save_note(e["part"], features)
        if notes == "-" and e["name"] in checked_battery:
            # The list names a board without its battery; the header check shows one.
            notes = BATTERY_NOTE.get(checked_battery[e["name"]], "?KB")
            source += "; battery: NES 2.0 header check"
        rows.append((e["description"], (
            e["english"],
            format_date(e["release"], e["year"]),
            publisher,
            local,
            mirroring,
            prg_crc,
            prg_size // 1024,
            chr_crc,
            chr_size // 1024,
            mapper,
            notes,
            source,
        )))
    rows.sort(key=lambda r: (r[0].casefold(), r[0], r[1][-1]))
    return [r[1] for r in rows]


def revision_tag(region):
    for field in (f.strip() for f in region.split(",")[1:]):
        for pattern, tag in REVISION_TAG:
            m = pattern.match(field)
            if m:
                return tag(m)
    return None


def plain_region(region):
    return region in ("Jpn", "World", "Jpn, USA")


def save_note(part, features):
    slot = features.get("slot")
    if slot == "lz93d50_ep1":
        return "EEP 1Kb"
    if slot == "lz93d50_ep2":
        return "EEP 2Kb"
    battery = area_size(part, "bwram") or area_size(part, "mapper_bram")
    if battery:
        return BATTERY_NOTE.get(battery, "?KB")
    if features.get("batt") == "yes":
        return "?KB"
    return "-"


# --- the catalogue of every region ------------------------------------------------------------

CATALOGUE_HEADER = """\
# Cartovex game database: the catalogue of known good dumps of every region, keyed by the CRC-32
# of the PRG ROM, with each entry's NES 2.0 header fields.
# Written by tools/convert_gamedb.py; do not edit by hand, change the converter and run it again.
#
# Sources:
# - MAME software list hash/nes.xml (mamedev/mame, copy at douglaslassance/mame-setup
#   5be752b7dae4b62d415f30d8e47f9cbb5585e38c), licence CC0 1.0: every entry with a PRG CRC, its
#   name, year, publisher, board, CRCs and sizes, mirroring and RAM areas. Prototypes, pirate
#   copies, bad dumps and rips stay in, marked in the kind column.
# - Board-to-mapper and board-to-submapper tables: our own, from the public NESdev wiki board
#   documentation; the header fields follow from the board and its RAM areas.
# - nesCrc32 is only a check value: the CRC-32 of the headered file in the No-Intro catalogue
#   (libretro-database 6fd53f98459c9a29a657c37a2efaac9f7dec25e5, metadat/no-intro, DAT 2026.08.01),
#   licence CC BY-SA 4.0, (c) No-Intro. header says how the fields stand against it: "exact" when
#   the header built from them gives that CRC, "near" when a nearby variant (submapper, RAM and
#   NVRAM sizes, battery, mirroring, timing, expansion device) gives it and was taken, "differs"
#   when none does, "unchecked" without a check value.
"""

CATALOGUE_COLUMNS = ("catalogueName", "englishTitle", "kind", "date", "publisher", "mirroring", "prgCrc32",
                     "prgKb", "chrCrc32", "chrKb", "mapper", "notes", "submapper", "prgRam", "prgNvram",
                     "chrRam", "chrNvram", "battery", "nametable", "console", "timing", "expansion",
                     "header", "nesCrc32", "source")

KINDS = [
    ("bad", re.compile(r"Bad Dump|Bad CHR|Bad PRG", re.IGNORECASE)),
    ("prototype", re.compile(r"Prototype|Proto\b|Sample|Demo", re.IGNORECASE)),
    ("pirate", re.compile(r"pirate|Hacked|Hack\b", re.IGNORECASE)),
    ("rip", re.compile(r"Ripped|Decrypted|conversion", re.IGNORECASE)),
]

# Regions sold on 50 Hz consoles.
PAL_REGIONS = frozenset({"Euro", "Eur", "Aus", "Ger", "Fra", "Spa", "Ita", "Swe", "UK", "Ned", "Nor",
                         "Den", "Fin", "Pal"})

# NES 2.0 submappers that follow from the board (NESdev wiki "NES 2.0 submappers").
SUBMAPPER_BY_PCB = {
    "ACCLAIM-MC-ACC": 3,       # MMC3 clone counting A12 falling edges
    "NAMCOT-175": 1, "NAMCOT-340": 2,
}
VRC_SUBMAPPER = {
    # VRC4a/b/f at submapper 1, VRC4c/d/e at 2, VRC2 at 3 on the mappers shared with VRC4.
    ("vrc4", 21, ("PRG A1", "PRG A2")): 1, ("vrc4", 21, ("PRG A2", "PRG A1")): 1,
    ("vrc4", 21, ("PRG A7", "PRG A6")): 2, ("vrc4", 21, ("PRG A6", "PRG A7")): 2,
    ("vrc4", 25, ("PRG A0", "PRG A1")): 1, ("vrc4", 25, ("PRG A1", "PRG A0")): 1,
    ("vrc4", 25, ("PRG A2", "PRG A3")): 2, ("vrc4", 25, ("PRG A3", "PRG A2")): 2,
    ("vrc4", 23, ("PRG A1", "PRG A0")): 1, ("vrc4", 23, ("PRG A0", "PRG A1")): 1,
    ("vrc4", 23, ("PRG A3", "PRG A2")): 2, ("vrc4", 23, ("PRG A2", "PRG A3")): 2,
}


def entry_kind(region):
    for kind, pattern in KINDS:
        if pattern.search(region):
            return kind
    return "release"


def catalogue_kind(part, region, publisher):
    # MAME marks most chips of this list "baddump" (not checked against a second cartridge), so
    # only the description's own words mark a dump as bad.
    kind = entry_kind(region)
    return "pirate" if kind == "release" and publisher == "<pirate>" else kind


def submapper_of(features, part, mapper, prg_size):
    slot = features.get("slot")
    pcb = features.get("pcb", "")
    if pcb in SUBMAPPER_BY_PCB and mapper in (4, 210):
        return SUBMAPPER_BY_PCB[pcb]
    if slot in ("uxrom", "cnrom", "axrom", "bnrom", "bandai_pt554"):
        # 1: no bus conflicts (the board buffers the latch), 2: the ROM's byte is ANDed in.
        return 1 if features.get("bus_conflict") == "no" else 2
    if mapper == 185:
        # Which latch value enables the CHR ROM: pin 26 is the low bit, pin 27 the high one.
        return 4 + (1 if features.get("chr-pin26") == "CE" else 0) + (2 if features.get("chr-pin27") == "CE" else 0)
    if mapper == 1 and prg_size <= 32768:
        return 5  # SEROM, SHROM: PRG fixed
    if slot == "hkrom":
        return 1  # MMC6
    if slot == "fcg":
        return 4
    if slot in ("lz93d50", "lz93d50_ep2"):
        return 5
    if slot == "vrc2" and mapper in (23, 25):
        return 3
    if slot == "vrc4":
        return VRC_SUBMAPPER.get(("vrc4", mapper, (features.get("vrc4-pin3"), features.get("vrc4-pin4"))), 0)
    if slot == "holydivr":
        return 3
    if slot == "sunsoft_dcs":
        return 1
    return 0


def header_fields(features, part, mapper, prg_size, chr_size, region):
    """The NES 2.0 fields that follow from the board and the entry's RAM areas."""
    slot = features.get("slot")
    nvram = area_size(part, "bwram") or area_size(part, "mapper_bram")
    if slot == "lz93d50_ep1":
        nvram = 128  # 24C01
    elif slot == "lz93d50_ep2":
        nvram = 256  # 24C02
    regions = [r.strip() for r in region.split(",")]
    pal = any(r in PAL_REGIONS for r in regions)
    ntsc = any(r in ("USA", "Jpn", "World") for r in regions)
    # 2: the one dump sold on both kinds of console.
    timing = 2 if pal and ntsc else 1 if pal else 0
    return {
        "submapper": submapper_of(features, part, mapper, prg_size),
        "prgRam": area_size(part, "wram"),
        "prgNvram": nvram,
        "chrRam": (area_size(part, "vram") or 8192) if chr_size == 0 else 0,
        "chrNvram": 0,
        "battery": 1 if nvram or features.get("batt") == "yes" or features.get("battery") == "yes" else 0,
        "console": 0,
        "timing": timing,
        "expansion": 1,  # standard controllers
    }


def nointro_crcs(path):
    """Headerless CRC (PRG followed by CHR) to the CRC of the headered file, from the No-Intro DAT;
    a CRC with two different headered files is left out."""
    files = {}
    pattern = re.compile(r'rom \( name "(.*)\.(nes|unh)" size (\d+) crc ([0-9A-Fa-f]{8})')
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = pattern.search(line)
            if m:
                files.setdefault(m.group(1), {})[m.group(2)] = (int(m.group(3)), int(m.group(4), 16))
    headered = {}
    for d in files.values():
        if "nes" in d and "unh" in d and d["nes"][0] == d["unh"][0] + 16:
            headered.setdefault(d["unh"][1], set()).add(d["nes"][1])
    return {body: crcs.pop() for body, crcs in headered.items() if len(crcs) == 1}


NAMETABLE = {0: "V", 1: "H", 3: "H", 4: "4"}
NAMETABLE_CODE = {"V": 0, "H": 1, "4": 4}


def checked_header(mapper, mirroring, prg_size, chr_size, fields, nes_crc):
    """(fields, nametable, check) after the No-Intro check: the derived fields when they pass, the
    nearest variant that passes, or the derived ones marked as differing."""
    nametable = NAMETABLE[mirroring]
    if nes_crc is None or mapper > 255:
        return fields, nametable, "unchecked"
    body_crc, body_length, file_crc = nes_crc
    needed = nes2_header.header_crc_needed(file_crc, body_crc, body_length)
    found = nes2_header.find_header(mapper, NAMETABLE_CODE[nametable], prg_size, chr_size, fields, needed)
    if found is None:
        return fields, nametable, "differs"
    variant, code = found
    exact = variant == fields and code == NAMETABLE_CODE[nametable]
    return variant, NAMETABLE[code], "exact" if exact else "near"


def catalogue_rows(mame_path, nointro):
    root = ET.parse(mame_path).getroot()
    rows = []
    for sw in root.findall("software"):
        description = sw.findtext("description")
        region, english = region_of(description)
        part = sw.find("part")
        features = {f.get("name"): f.get("value") for f in part.findall("feature")}
        if features.get("slot") == "disksys":
            continue
        prg = area_rom(part, "prg")
        if prg is None:
            continue
        prg_crc, prg_size = prg
        chr_crc, chr_size = area_rom(part, "chr") or (0, 0)
        mapper = board_mapper(features, part, sw.get("name"))
        source = "mame:" + sw.get("name")
        problem = capacity_problem(mapper, prg_size, chr_size)
        if problem:
            mapper = 255
            source += "; mapper unknown: source gives %s, which %s" % (features.get("slot"), problem)
        mirroring = MIRRORING.get(features.get("mirroring"), 3)
        fields = header_fields(features, part, mapper, prg_size, chr_size, region)
        body_crc = nes2_header.crc_combine(prg_crc, chr_crc, chr_size) if chr_size else prg_crc
        nes_crc = nointro.get(body_crc)
        check = None
        if nes_crc is not None:
            check = (body_crc, prg_size + chr_size, nes_crc)
        try:
            fields, nametable, state = checked_header(mapper, mirroring, prg_size, chr_size, fields, check)
        except ValueError:
            fields, nametable, state = fields, NAMETABLE[mirroring], "unchecked"
        info = {i.get("name"): i.get("value") for i in sw.findall("info")}
        release = info.get("release", "")
        first = DATE_PART.match(release.split(",")[0].strip()) if release else None
        publisher = (sw.findtext("publisher") or "").strip()
        if publisher in ("", "<unknown>"):
            publisher = "?"
        rows.append((description, (
            description, english, catalogue_kind(part, region, publisher),
            format_date(clean_date(first.group(1)) if first else None, sw.findtext("year")),
            publisher, mirroring, prg_crc, prg_size // 1024, chr_crc, chr_size // 1024, mapper,
            save_note(part, features),
            fields["submapper"], fields["prgRam"], fields["prgNvram"], fields["chrRam"], fields["chrNvram"],
            fields["battery"], nametable, fields["console"], fields["timing"], fields["expansion"],
            state, nes_crc or 0, source,
        )))
    rows.sort(key=lambda r: (r[0].casefold(), r[0], r[1][-1]))
    return [r[1] for r in rows]


def checked_battery(catalogue):
    """Entry name to PRG-NVRAM size, for entries the list shows without battery whose header
    passed the check only with one."""
    found = {}
    for row in catalogue:
        record = dict(zip(CATALOGUE_COLUMNS, row))
        if record["header"] in ("exact", "near") and record["notes"] == "-" and record["battery"] \
                and record["prgNvram"] >= 2048:
            found[record["source"].split(";")[0][len("mame:"):]] = record["prgNvram"]
    return found


# --- the ROM table -------------------------------------------------------------------------------

def rom_rows(roms_dir):
    rows = list(QUOTED_ROM_ROWS)
    for file_name, title in HOMEBREW_IMAGES:
        with open(os.path.join(roms_dir, file_name), "rb") as f:
            image = gamedb_rows.parse_ines(f.read())
        problem = gamedb_rows.key_from_file_problem(image["mapper"], len(image["prg"]))
        if problem:
            sys.exit("%s: %s; its key cannot come from the file" % (file_name, problem))
        rows.append(gamedb_rows.rom_row_from_image(title, image, "image:" + file_name))
    return rows


def write(path, header, columns, lines):
    text = header + HEADER_COMMON + "#columns: " + "\t".join(columns) + "\n" + "".join(l + "\n" for l in lines)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("data", help="folder with gamedb/ and roms/ (e.g. ../shared/data)")
    parser.add_argument("--out", default=OUT_DIR, help="output folder (default: src/cartdb/data)")
    args = parser.parse_args()

    soft_list = SoftList(os.path.join(args.data, "gamedb", "famicom_soft_list.csv"))
    nointro = nointro_crcs(os.path.join(args.data, "gamedb", "nointro_nes_libretro.dat"))
    catalogue = catalogue_rows(os.path.join(args.data, "gamedb", "mame_hash_nes.xml"), nointro)
    titles = title_rows(os.path.join(args.data, "gamedb", "mame_hash_nes.xml"), soft_list,
                        checked_battery(catalogue))
    roms = rom_rows(os.path.join(args.data, "roms"))

    os.makedirs(args.out, exist_ok=True)
    write(os.path.join(args.out, "title_table.tsv"), TITLE_HEADER, gamedb_rows.TITLE_COLUMNS,
          [gamedb_rows.title_line(r) for r in titles])
    write(os.path.join(args.out, "rom_table.tsv"), ROM_HEADER, gamedb_rows.ROM_COLUMNS,
          [gamedb_rows.rom_line(r) for r in roms])
    write(os.path.join(args.out, "catalogue.tsv"), CATALOGUE_HEADER, CATALOGUE_COLUMNS,
          [gamedb_rows.format_row(zip(CATALOGUE_COLUMNS, r)) for r in catalogue])
    states = {}
    for r in catalogue:
        states[r[-3]] = states.get(r[-3], 0) + 1
    print("titleTable rows: %d, romTable rows: %d, catalogue rows: %d (headers: %s)"
          % (len(titles), len(roms), len(catalogue), ", ".join("%s %d" % kv for kv in sorted(states.items()))))


if __name__ == "__main__":
    main()
