// VRC4b and VRC2c (register lines A1, A0) and VRC4d (A3, A2).
VRC_SELECT <- [0x00, 0x02 | 0x08, 0x01 | 0x04, 0x03 | 0x0C];
VRC_CHR_SHIFT <- 0;
dofile(getstackinfos(1).src.slice(0, -"25.nut".len()) + "family/vrc24.nut", true);
