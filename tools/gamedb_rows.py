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
# GxROM 66, 86, 140) or fix the first bank instead (92, 97, 180), gets a warning: the probe key would be
# whatever bank the board happens to power up with.
LAST_BANK_FIXED = frozenset({
    0, 1, 2, 3, 4, 5, 9, 10, 13, 16, 18, 19, 21, 22, 23, 24, 25, 26, 32, 33, 48, 64, 65, 67, 68,
    69, 70, 72, 73, 75, 76, 80, 82, 85, 87, 88, 89, 93, 95, 118, 119, 152, 153, 154, 159, 184,
    185, 206, 207, 210,
})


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
    """The romTable row for an iNES image, as a tuple in ROM_COLUMNS order, and a list of warnings."""
    prg = image["prg"]
    chr_ = image["chr"]
    warnings = []
    if image["mapper"] not in LAST_BANK_FIXED:
        warnings.append(
            "mapper %d: this board may not show the last PRG bank at $E000 at power-on, so the key "
            "computed from the file's last 8 KB may differ from what the cartridge shows" % image["mapper"])
    row = (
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
    return row, warnings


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
    if name in ("prgCrc32", "chrCrc32", "probeKey"):
        return "%08X" % value
    return str(value)


def rom_line(row):
    return format_row(zip(ROM_COLUMNS, row))


def title_line(row):
    return format_row(zip(TITLE_COLUMNS, row))


def title_from_file_name(path):
    name = re.sub(r"\.nes$", "", path.replace("\\", "/").rsplit("/", 1)[-1], flags=re.IGNORECASE)
    return name.strip() or "Unknown"
