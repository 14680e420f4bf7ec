// Taito TC0690: the TC0190's banks, with the mirroring moved to $E000 and a scanline counter.
dofile(getstackinfos(1).src.slice(0, -"48.nut".len()) + "family/taito_tc0190.nut", true);
