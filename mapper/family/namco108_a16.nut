// Namco 108 boards whose CHR A16 follows PPU A12: $0000-$0FFF (R0/R1, 2 KB banks) sees the first
// 64 KB of CHR, $1000-$1FFF (R2-R5) the second.
dofile(getstackinfos(1).src.slice(0, -"namco108_a16.nut".len()) + "namco108.nut", true);

function namco108_ppu_dump(d, size)
{
    local low = size < 0x10000 ? size : 0x10000;
    for (local bank = 0; bank < low / 0x400; bank += 4) {
        cpu_write(d, 0x8000, 0, 0x8001, bank, 0x8000, 1, 0x8001, bank + 2);
        ppu_read(d, 0x0000, 0x1000);
    }
    for (local bank = 0; bank < (size - low) / 0x400; bank += 4) {
        namco108_r2_to_r5(d, bank);
        ppu_read(d, 0x1000, 0x1000);
    }
}
