// Namco 108 boards whose CHR A16 follows PPU A12: $0000-$0FFF (R0/R1, 2 KB banks) sees the first
// 64 KB of CHR, $1000-$1FFF (R2-R5) the second.
dofile(getstackinfos(1).src.slice(0, -"namco108_a16.nut".len()) + "namco108.nut", true);

function namco108_ppu_dump(d, size)
{
    local low = size < 0x10000 ? size : 0x10000;
    for (local offset = 0; offset < low; offset += 0x1000) {
        namco108_load(d, 0, [offset / 0x400, offset / 0x400 + 2]);
        ppu_read(d, 0x0000, low - offset < 0x1000 ? low - offset : 0x1000);
    }
    namco108_restore(d, 0, 2);
    if (size == low)
        return;
    for (local bank = 0; bank < (size - low) / 0x400; bank += 4) {
        namco108_load(d, 2, [bank, bank + 1, bank + 2, bank + 3]);
        ppu_read(d, 0x1000, 0x1000);
    }
    namco108_restore(d, 2, 4);
}
