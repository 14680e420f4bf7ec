// Taito X1-005.
dofile(getstackinfos(1).src.slice(0, -"80.nut".len()) + "family/x1005.nut", true);
