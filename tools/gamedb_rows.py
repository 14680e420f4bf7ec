"""Shared pieces of the game-database tools: iNES parsing, row building and the data-file format.

Used by convert_gamedb.py (homebrew rows) and add_rom_rows.py (a user's own dumps), so that both
write rows the same way the build reads them.
"""

import re
import zlib

PROBE_BYTES = 8192

ROM_COLUMNS = ("title", "mirroring", "batteryFlag", "prgCrc32", "prgSize", "chrCrc32", "chrSize",
               "probeKey", "mapper", "source")
TITLE_COLUMNS = ("englishTitle", "date", "publisher", "localTitle", "mirroring", "prgCrc32", "prgKb",
                 "chrCrc32", "chrKb", "mapper", "notes", "source")

# Mappers whose boards show the last 8 KB of PRG at $E000-$FFFF from power-on, because that bank is
# fixed there (or the board has no PRG banking at all). Taken from the NESdev wiki's board pages.
# Any other mapper, including those that switch 32 KB at a time (AxROM 7, Color Dreams 11, BNROM 34,
# GxROM 66, 86, 140), fix the first bank instead (92, 97, 180) or pick an outer 256 KB half from a
# register that powers up in any state (153), shows whatever bank the board powers up with.
LAST_BANK_FIXED = frozenset({
    0, 1, 2, 3, 4, 5, 9, 10, 13, 16, 18, 19, 21, 22, 23, 24, 25, 26, 32, 33, 48, 64, 65, 67, 68,
    69, 70, 72, 73, 75, 76, 80, 82, 85, 87, 88, 89, 93, 95, 118, 119, 152, 154, 159, 184,
    185, 206, 207, 210,
})

# MMC1 with more than 256 KB of PRG (SUROM, SXROM) picks the 256 KB half from a CHR register bit,
# which is not set at power-on.
MMC1_FIXED_LIMIT = 262144


def key_from_file_problem(mapper, prg_size):
    """Why the last 8 KB of an image's PRG need not be what the cartridge shows at $E000 at
    power-on, or None when it is."""
    if mapper not in LAST_BANK_FIXED:
        return "mapper %d does not show the last PRG bank at $E000 at power-on" % mapper
    if mapper == 1 and prg_size > MMC1_FIXED_LIMIT:
        return "mapper 1 with %d KB of PRG picks the half at $E000 from a register that powers up " \
               "in any state" % (prg_size // 1024)
    return None


class RomImageError(Exception):
    pass


def parse_ines(data):
    """Returns a dict with the header fields and the PRG and CHR bytes of an iNES image."""
    if len(data) < 16 or data[0:4] != b"NES\x1a":
        raise RomImageError("not an iNES image (no NES<1A> signature)")
    flags6 = data[6]
    flags7 = data[7]
    nes2 = (flags7 & 0x0C) == 0x08
    prg_units = data[4]
    chr_units = data[5]
    mapper = (flags6 >> 4) | (flags7 & 0xF0)
    if nes2:
        if data[9] & 0x0F == 0x0F or data[9] & 0xF0 == 0xF0:
            raise RomImageError("NES 2.0 exponent sizes are not supported")
        prg_units |= (data[9] & 0x0F) << 8
        chr_units |= (data[9] & 0xF0) << 4
        if data[8] & 0x0F:
            raise RomImageError("NES 2.0 mapper above 255 does not fit the table")
    elif any(data[12:16]):
        # Old dumpers wrote text into bytes 7-15; the upper mapper nibble is then junk.
        mapper &= 0x0F
    offset = 16 + (512 if flags6 & 0x04 else 0)
    prg_size = prg_units * 16384
    chr_size = chr_units * 8192
    if prg_size == 0:
        raise RomImageError("the header gives no PRG ROM")
    if len(data) < offset + prg_size + chr_size:
        raise RomImageError("the file is shorter than its header says")
    prg = data[offset:offset + prg_size]
    chr_ = data[offset + prg_size:offset + prg_size + chr_size]
    if flags6 & 0x08:
        mirroring = 4
    elif flags6 & 0x01:
        mirroring = 0  # header bit 0 set: vertical mirroring
    else:
        mirroring = 1
    return {
        "mapper": mapper,
        "mirroring": mirroring,
        "battery": 1 if flags6 & 0x02 else 0,
        "prg": prg,
        "chr": chr_,
    }


def rom_row_from_image(title, image, source):
    """The romTable row for an iNES image, as a tuple in ROM_COLUMNS order. The key is the CRC-32
    of the last 8 KB of PRG: call key_from_file_problem first."""
    prg = image["prg"]
    chr_ = image["chr"]
    return (
        title,
        image["mirroring"],
        image["battery"],
        zlib.crc32(prg),
        len(prg),
        zlib.crc32(chr_) if chr_ else 0,
        len(chr_),
        zlib.crc32(prg[-PROBE_BYTES:]),
        image["mapper"],
        source,
    )


def title_problem(text):
    """Why the build would drop or refuse a title, or None."""
    if not text.strip():
        return "the title is empty"
    if text.startswith("#"):
        return "a title starting with '#' would make the line a comment"
    for c in text:
        if ord(c) < 0x20 or ord(c) == 0x7F or 0x80 <= ord(c) < 0xA0:
            return "the title holds a control character or tab (%r)" % c
        if 0xD800 <= ord(c) <= 0xDFFF:
            return "the title is not valid UTF-8 text"
    return None


ROM_HEADER_ADDED = """\
# Cartovex game database: rows added from your own dumps with tools/add_rom_rows.py.
# Same columns as rom_table.tsv; built in after its rows, so a key already there wins.
# The converter never rewrites this file.
"""


def parse_rom_line(line):
    """A romTable row from one data line (9 columns, or 10 with the source), checked as the build
    checks it (src/formats/database_row.cpp; tests/tools/test_row_grammar.py holds the two to one
    answer); raises ValueError saying what is wrong."""
    fields = line.rstrip("\r\n").split("\t")
    if len(fields) not in (9, 10):
        raise ValueError("expected 9 or 10 tab-separated fields, got %d" % len(fields))
    problem = title_problem(fields[0])
    if problem:
        raise ValueError(problem)

    def number(index, allowed=None):
        text = fields[index]
        if not re.fullmatch(r"[0-9]{1,9}", text):
            raise ValueError("%s: expected a decimal number, got %r" % (ROM_COLUMNS[index], text))
        value = int(text)
        if allowed is not None and not allowed(value):
            raise ValueError("%s: %d is out of range" % (ROM_COLUMNS[index], value))
        return value

    def crc(index):
        if not re.fullmatch(r"[0-9A-Fa-f]{8}", fields[index]):
            raise ValueError("%s: expected 8 hex digits, got %r" % (ROM_COLUMNS[index], fields[index]))
        return int(fields[index], 16)

    def size(value):
        return value % 8192 == 0 and value <= 8 * 1024 * 1024

    row = (
        fields[0],
        number(1, lambda v: v in (0, 1, 4)),
        number(2, lambda v: v in (0, 1)),
        crc(3),
        number(4, lambda v: v > 0 and size(v)),
        crc(5),
        number(6, size),
        crc(7),
        number(8, lambda v: v <= 255),
        fields[9] if len(fields) == 10 else "",
    )
    if (row[6] == 0) != (row[5] == 0):
        raise ValueError("chrCrc32 and chrSize must both be 0 or both be set")
    return row


def check_text(text):
    if "\t" in text or "\n" in text or "\r" in text:
        raise ValueError("tab or line break in a text field: %r" % text)
    return text


def format_row(row):
    """One data-file line: texts as they are, CRCs as 8 upper-case hex digits, other numbers in decimal."""
    return "\t".join(format_field(name, value) for name, value in row)


def format_field(name, value):
    if isinstance(value, str):
        return check_text(value)
    if name in ("prgCrc32", "chrCrc32", "probeKey", "nesCrc32"):
        return "%08X" % value
    return str(value)


def rom_line(row):
    return format_row(zip(ROM_COLUMNS, row))


def title_line(row):
    return format_row(zip(TITLE_COLUMNS, row))


def title_from_file_name(path):
    name = re.sub(r"\.nes$", "", path.replace("\\", "/").rsplit("/", 1)[-1], flags=re.IGNORECASE)
    return name.strip() or "Unknown"
