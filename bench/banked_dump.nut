// The benchmark's bank-switched board: $8000 selects the 32 KB PRG bank at CPU $8000, $8001 the
// 8 KB CHR bank at PPU $0000. Reads go in 8 KB steps.
const STEP = 0x2000;

function cpu_dump(d, size, crc)
{
    for (local bank = 0; bank * 0x8000 < size; bank++) {
        cpu_write(d, 0x8000, bank);
        for (local at = 0; at < 0x8000; at += STEP)
            cpu_read(d, 0x8000 + at, STEP);
    }
}

function ppu_dump(d, size, crc)
{
    for (local bank = 0; bank * STEP < size; bank++) {
        cpu_write(d, 0x8001, bank);
        ppu_read(d, 0, STEP);
    }
}
