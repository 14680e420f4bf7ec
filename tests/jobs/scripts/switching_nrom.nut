// NROM read as a bank-switching board would be: a register write before every 8 KB (2 KB of save
// RAM), so that a job stopped in the middle meets a refused write as well as a refused read.
const STEP = 0x2000;
const RAM_STEP = 0x800;

function cpu_dump(d, size, crc)
{
    for (local at = 0; at < size; at += STEP) {
        cpu_write(d, 0x8000, at / STEP);
        cpu_read(d, 0x8000 + at, STEP);
    }
}

function ppu_dump(d, size, crc)
{
    for (local at = 0; at < size; at += STEP) {
        cpu_write(d, 0x8000, at / STEP);
        ppu_read(d, at, STEP);
    }
}

function ram_dump(d, size, unused)
{
    for (local at = 0; at < size; at += RAM_STEP) {
        cpu_write(d, 0x8000, 0x80);
        ram_read_write(d, 0x6000 + at, RAM_STEP);
    }
}

