// Namco 175 and 340: $E800 holds only the PRG bank, left at its power-on 0. The 175 enables its
// work RAM with bit 0 of $C000.
NAMCO_CHR_MODE <- 0;
NAMCO_RAM_ENABLE <- [0xC000, 1];
dofile(getstackinfos(1).src.slice(0, -"210.nut".len()) + "family/namco163.nut", true);

dofile(getstackinfos(1).src.slice(0, -"210.nut".len()) + "family/sizes.nut", true);
board_limits("Namco 175 / 340", {PRG = [0x2000, 0x80000], CHR = [0x400, 0x40000], RAM = [0x800, 0x2000]});
