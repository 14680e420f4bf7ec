// Namco 108 on the NAMCOT-3446 board: R2-R5 drive four 2 KB CHR banks over all of $0000-$1FFF; R0
// and R1 reach nothing.
dofile(getstackinfos(1).src.slice(0, -"76.nut".len()) + "family/namco108.nut", true);

function namco108_ppu_dump(d, size)
{
    for (local bank = 0; bank < size / 0x800; bank += 4) {
        namco108_load(d, 2, [bank, bank + 1, bank + 2, bank + 3]);
        ppu_read(d, 0x0000, 0x2000);
    }
    namco108_restore(d, 2, 4);
}

dofile(getstackinfos(1).src.slice(0, -"76.nut".len()) + "family/sizes.nut", true);
board_limits("Namco 108 (76)", {PRG = [0x2000, 0x20000], CHR = [0x800, 0x20000]});
