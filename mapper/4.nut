// MMC3 (TxROM): the board code is shared with TxSROM (118) and TQROM (119).
dofile(getstackinfos(1).src.slice(0, -"4.nut".len()) + "family/mmc3.nut", true);
