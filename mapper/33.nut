// Taito TC0190.
dofile(getstackinfos(1).src.slice(0, -"33.nut".len()) + "family/taito_tc0190.nut", true);
