// NROM (mapper 0), and our flash NROM board.
//
// NROM has no registers: PRG sits at CPU $8000 (16 KB images appear twice), CHR at PPU $0000 and
// the optional work RAM at $6000. It holds 32 KB of PRG and 8 KB of CHR at most: a larger size would
// read the nametables behind the pattern tables, or nothing at all.
//
// The flash NROM board carries JEDEC flash for both: the PRG chip answers CPU flash writes with its
// unlock cycles at $D555/$AAAA, the CHR chip answers PPU writes with its unlock cycles at
// $1555/$0AAA. The PRG chip holds 32 KB: a 16 KB image goes into both halves, as NROM mirrors it, so
// a game that starts in $8000-$BFFF finds itself there. Every erase starts with the reset command
// ($F0), so a job that stopped in the middle of a command does not leave the chip waiting for the
// rest of it.
dofile(getstackinfos(1).src.slice(0, -"0.nut".len()) + "family/sizes.nut", true);

function cpu_dump(d, size, probe)
{
    require_size("NROM", "PRG", size, 0x2000, 0x8000);
    cpu_read(d, 0x10000 - size, size);
}

function ppu_dump(d, size, probe)
{
    require_size("NROM", "CHR", size, 0x2000, 0x2000);
    ppu_read(d, 0x0000, size);
}

function ram_dump(d, size, unused)
{
    require_size("NROM", "work RAM", size, 0x800, 0x2000);
    ram_read_write(d, 0x6000, size);
}

// The image must fit the chip before anything is erased: a refused erase leaves the cartridge as
// it was, and the job ends at once.
function cpu_erase(d, size, unused)
{
    require_size("Flash NROM", "PRG", size, 0x4000, 0x8000);
    cpu_write_flash(d, 0x8000, 0xF0, 0xD555, 0xAA, 0xAAAA, 0x55, 0xD555, 0x80, 0xD555, 0xAA, 0xAAAA, 0x55,
                    0xD555, 0x10);
}

function ppu_erase(d, size, unused)
{
    require_size("Flash NROM", "CHR", size, 0x2000, 0x2000);
    ppu_write(d, 0x0000, 0xF0, 0x1555, 0xAA, 0x0AAA, 0x55, 0x1555, 0x80, 0x1555, 0xAA, 0x0AAA, 0x55, 0x1555, 0x10);
}

function cpu_flash(d, size, unused)
{
    require_size("Flash NROM", "PRG", size, 0x4000, 0x8000);
    flash_configure(d, 0xD555, 0xAAAA, 0, 0);
    if (size == 0x4000)
        prg_flash(d, 0x8000, size, 0);  // the mirror; the cursor's own pass fills $C000
    prg_flash(d, 0x10000 - size, size);
}

function ppu_flash(d, size, unused)
{
    require_size("Flash NROM", "CHR", size, 0x2000, 0x2000);
    flash_configure(d, 0x1555, 0x0AAA, 0, 0);
    chr_flash(d, 0x0000, size);
}
