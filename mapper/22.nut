// VRC2a (register lines A1, A0), which ignores the low bit of every CHR bank.
VRC_SELECT <- [0x00, 0x02, 0x01, 0x03];
VRC_CHR_SHIFT <- 1;
dofile(getstackinfos(1).src.slice(0, -"22.nut".len()) + "family/vrc24.nut", true);
