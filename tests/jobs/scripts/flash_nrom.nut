// Our flash NROM for the job tests: PRG flash at CPU $8000 with its unlock cycles at $D555/$AAAA,
// CHR flash at PPU $0000 with its unlock cycles at $1555/$0AAA.
const STEP = 0x1000;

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
    for (local at = 0; at < size; at += STEP)
        prg_flash(d, 0x8000 + at, STEP);
}

function ppu_flash(d, size, unused)
{
    flash_configure(d, 0x1555, 0x0AAA, 0, 0);
    for (local at = 0; at < size; at += STEP)
        chr_flash(d, at, STEP);
}
