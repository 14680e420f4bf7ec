// NROM (mapper 0), and our flash NROM board.
//
// NROM has no registers: PRG sits at CPU $8000 (16 KB images appear twice), CHR at PPU $0000 and
// the optional work RAM at $6000.
//
// The flash NROM board carries JEDEC flash for both: the PRG chip answers CPU flash writes with its
// unlock cycles at $D555/$AAAA, the CHR chip answers PPU writes with its unlock cycles at
// $1555/$0AAA. A 16 KB image is programmed at $C000, where the vectors must land.

function cpu_dump(d, size, probe)
{
    cpu_read(d, 0x10000 - size, size);
}

function ppu_dump(d, size, probe)
{
    ppu_read(d, 0x0000, size);
}

function ram_dump(d, size, unused)
{
    ram_read_write(d, 0x6000, size);
}

function cpu_erase(d, size, unused)
{
    cpu_write_flash(d, 0xD555, 0xAA, 0xAAAA, 0x55, 0xD555, 0x80, 0xD555, 0xAA, 0xAAAA, 0x55, 0xD555, 0x10);
}

function ppu_erase(d, size, unused)
{
    ppu_write(d, 0x1555, 0xAA, 0x0AAA, 0x55, 0x1555, 0x80, 0x1555, 0xAA, 0x0AAA, 0x55, 0x1555, 0x10);
}

function cpu_flash(d, size, unused)
{
    flash_configure(d, 0xD555, 0xAAAA, 0, 0);
    prg_flash(d, 0x10000 - size, size);
}

function ppu_flash(d, size, unused)
{
    flash_configure(d, 0x1555, 0x0AAA, 0, 0);
    chr_flash(d, 0x0000, size);
}
