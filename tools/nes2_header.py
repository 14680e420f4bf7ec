"""NES 2.0 header fields: the 16 header bytes from a catalogue entry's fields, and the check of a
header against the CRC-32 of a headered file without any ROM bytes.

The header is checked with CRC-32's linearity: crc(header || body) is fixed by crc(header),
crc(body) and the body's length, so the CRC the 16 header bytes must have can be solved for once,
and each candidate header costs one CRC of 16 bytes.
"""

import itertools
import zlib

# Field order of a header as the data file holds it (after the mapper, mirroring and sizes).
FIELDS = ("submapper", "prgRam", "prgNvram", "chrRam", "chrNvram", "battery", "console", "timing",
          "expansion")

CONSOLE_NAMES = {0: "NES/Famicom", 1: "Vs. System", 2: "PlayChoice-10", 3: "extended"}
TIMING_NAMES = {0: "NTSC", 1: "PAL", 2: "multiple", 3: "Dendy"}


def shift_of(size):
    """The header's 4-bit RAM size code: 64 << code bytes, 0 for none."""
    if size == 0:
        return 0
    code = (size // 64).bit_length() - 1
    if code < 1 or code > 14 or 64 << code != size:
        raise ValueError("%d bytes is no NES 2.0 RAM size" % size)
    return code


def size_units(size, unit):
    """(low byte, high nibble) of a ROM size in units, where the simple form holds it."""
    units = size // unit
    if units * unit != size or units > 0xEFF:
        raise ValueError("%d bytes is no simple NES 2.0 ROM size" % size)
    return units & 0xFF, units >> 8


def header_bytes(mapper, mirroring, prg_size, chr_size, f):
    """The 16 bytes of an NES 2.0 header. mirroring: 0 vertical, 1 horizontal, 4 four-screen,
    3 mapper-controlled (written as horizontal)."""
    prg_lo, prg_hi = size_units(prg_size, 16384)
    chr_lo, chr_hi = size_units(chr_size, 8192)
    flags6 = (mapper & 0x0F) << 4
    if mirroring == 0:
        flags6 |= 0x01
    elif mirroring == 4:
        flags6 |= 0x08
    if f["battery"]:
        flags6 |= 0x02
    flags7 = (mapper & 0xF0) | 0x08 | (f["console"] & 0x03)
    return bytes([
        0x4E, 0x45, 0x53, 0x1A, prg_lo, chr_lo, flags6, flags7,
        ((f["submapper"] & 0x0F) << 4) | ((mapper >> 8) & 0x0F),
        (chr_hi << 4) | prg_hi,
        (shift_of(f["prgNvram"]) << 4) | shift_of(f["prgRam"]),
        (shift_of(f["chrNvram"]) << 4) | shift_of(f["chrRam"]),
        f["timing"] & 0x03, 0, 0, f["expansion"] & 0x3F,
    ])


# --- solving for the header's CRC ------------------------------------------------------------

def _shift_map(length):
    """The linear map h -> crc32(zeros(length), h) ^ crc32(zeros(length), 0), as its 32 columns."""
    zeros = bytes(length)
    base = zlib.crc32(zeros, 0)
    return [zlib.crc32(zeros, 1 << i) ^ base for i in range(32)]


def _solve(columns, target):
    """h with XOR of columns[i] for each bit i set in h equal to target (GF(2) elimination)."""
    rows = [(columns[i], 1 << i) for i in range(32)]
    basis = {}
    for value, combo in rows:
        for bit in range(31, -1, -1):
            if not value >> bit & 1:
                continue
            if bit in basis:
                value ^= basis[bit][0]
                combo ^= basis[bit][1]
            else:
                basis[bit] = (value, combo)
                break
    result = 0
    for bit in range(31, -1, -1):
        if target >> bit & 1:
            if bit not in basis:
                raise ValueError("singular CRC map")
            target ^= basis[bit][0]
            result ^= basis[bit][1]
    return result


_MAPS = {}


def header_crc_needed(file_crc, body_crc, body_length):
    """The CRC-32 that a 16-byte header must have for header || body to have file_crc."""
    if body_length not in _MAPS:
        _MAPS[body_length] = _shift_map(body_length)
    return _solve(_MAPS[body_length], file_crc ^ body_crc)


def crc_combine(crc_a, crc_b, length_b):
    """CRC-32 of A followed by B from the CRCs of A and B and the length of B."""
    zeros = bytes(length_b)
    return zlib.crc32(zeros, crc_a) ^ zlib.crc32(zeros, 0) ^ crc_b


def file_crc(header, body_crc, body_length):
    zeros = bytes(body_length)
    return zlib.crc32(zeros, zlib.crc32(header)) ^ zlib.crc32(zeros, 0) ^ body_crc


# --- nearby candidates -----------------------------------------------------------------------

RAM_SIZES = (0, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768)
CHR_RAM_SIZES = (0, 8192, 16384, 32768)


def _variants(f, mirroring, depth_limit=2):
    """Headers near the derived one, nearest first: each field alone, then pairs of fields."""
    choices = {
        "mirroring": (0, 1, 4),
        "submapper": range(16),
        "prgRam": RAM_SIZES,
        "prgNvram": RAM_SIZES,
        "chrRam": CHR_RAM_SIZES,
        "chrNvram": (0, 8192, 32768),
        "battery": (0, 1),
        "console": (0, 1, 2),
        "timing": (0, 1, 2, 3),
        "expansion": range(0x3F + 1),
    }
    base = dict(f, mirroring=mirroring)
    yield dict(base)
    names = list(choices)
    for depth in range(1, depth_limit + 1):
        for combo in itertools.combinations(names, depth):
            for values in itertools.product(*(choices[n] for n in combo)):
                if any(base[n] == v for n, v in zip(combo, values)):
                    continue
                yield dict(base, **dict(zip(combo, values)))


def find_header(mapper, mirroring, prg_size, chr_size, fields, needed_crc, depth_limit=2):
    """The derived fields when their header has needed_crc, else the nearest variant that has it
    (up to depth_limit fields changed), else None. Returns (fields, mirroring)."""
    for v in _variants(fields, mirroring, depth_limit):
        m = v.pop("mirroring")
        try:
            header = header_bytes(mapper, m, prg_size, chr_size, v)
        except ValueError:
            continue
        if zlib.crc32(header) == needed_crc:
            return v, m
    return None
