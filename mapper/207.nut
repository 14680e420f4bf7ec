// Taito X1-005 whose 2 KB CHR registers use bit 7 for the nametables: at most 128 KB of CHR.
dofile(getstackinfos(1).src.slice(0, -"207.nut".len()) + "family/x1005.nut", true);
