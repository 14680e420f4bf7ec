// Konami VRC6a: register n of a group at $x000 + n.
VRC6_SWAPPED <- false;
dofile(getstackinfos(1).src.slice(0, -"24.nut".len()) + "family/vrc6.nut", true);
