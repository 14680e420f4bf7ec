// MMC1A (SxROM with the first MMC1 revision): MMC1's registers and windows, but bit 4 of the PRG
// bank register does not disable the work RAM, which always answers. Dumps and saves go as on MMC1.
dofile(getstackinfos(1).src.slice(0, -"155.nut".len()) + "1.nut", true);
