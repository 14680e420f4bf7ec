// The command-line tests' NROM script: dumps like the job tests' 0.nut, flashes like their
// flash_nrom.nut (PRG unlock $D555/$AAAA, CHR unlock $1555/$0AAA), in one file for mapper 0.
const STEP = 0x1000;

function cpu_dump(d, size, crc)
{
    for (local at = 0; at < size; at += STEP)
        cpu_read(d, 0x8000 + at, STEP);
}

function ppu_dump(d, size, crc)
{
    for (local at = 0; at < size; at += STEP)
        ppu_read(d, at, STEP);
}

function ram_dump(d, size, unused)
{
    for (local at = 0; at < size; at += STEP)
        ram_read_write(d, 0x6000 + at, STEP);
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
    for (local at = 0; at < size; at += STEP)
        prg_flash(d, 0x8000 + at, STEP);
}

function ppu_flash(d, size, unused)
{
    flash_configure(d, 0x1555, 0x0AAA, 0, 0);
    for (local at = 0; at < size; at += STEP)
        chr_flash(d, at, STEP);
}
