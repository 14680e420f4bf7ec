// Namco 163. CHR values $E0 and up select console nametable RAM unless $E800 bit 6 (for
// $0000-$0FFF) and bit 7 (for $1000-$1FFF) say ROM. $F800 = $40 opens the battery RAM at $6000 for
// writing (bits 0-3 lock its 2 KB quarters).
NAMCO_CHR_MODE <- 0xC0;
NAMCO_RAM_ENABLE <- [0xF800, 0x40];
dofile(getstackinfos(1).src.slice(0, -"19.nut".len()) + "family/namco163.nut", true);

dofile(getstackinfos(1).src.slice(0, -"19.nut".len()) + "family/sizes.nut", true);
board_limits("Namco 163", {PRG = [0x2000, 0x80000], CHR = [0x400, 0x40000], RAM = [0x2000, 0x2000]});
