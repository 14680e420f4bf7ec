// NROM for the job tests: PRG at CPU $8000, CHR at PPU $0000, save RAM at CPU $6000. No
// registers, so every entry point only reads or writes in 8 KB steps.
const STEP = 0x2000;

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
