// Namco 108 on the NAMCOT-3425 board: CHR bank bit 5 drives the nametables, so at most 32 KB of CHR.
dofile(getstackinfos(1).src.slice(0, -"95.nut".len()) + "family/namco108.nut", true);

dofile(getstackinfos(1).src.slice(0, -"95.nut".len()) + "family/sizes.nut", true);
board_limits("Namco 108 (95)", {PRG = [0x2000, 0x20000], CHR = [0x400, 0x8000]});
