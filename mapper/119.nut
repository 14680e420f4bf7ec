// TQROM: an MMC3 with 64 KB CHR ROM and 8 KB CHR RAM; CHR bank bit 6 picks the RAM. The dump keeps
// CHR banks below 64, so it only ever sees the ROM.
dofile(getstackinfos(1).src.slice(0, -"119.nut".len()) + "family/mmc3.nut", true);
