// Namco 108 (DxROM).
dofile(getstackinfos(1).src.slice(0, -"206.nut".len()) + "family/namco108.nut", true);

dofile(getstackinfos(1).src.slice(0, -"206.nut".len()) + "family/sizes.nut", true);
board_limits("Namco 108", {PRG = [0x2000, 0x20000], CHR = [0x400, 0x10000]});
