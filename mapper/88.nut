// Namco 108 with CHR A16 from PPU A12 (NAMCOT-3443 and kin).
dofile(getstackinfos(1).src.slice(0, -"88.nut".len()) + "family/namco108_a16.nut", true);
