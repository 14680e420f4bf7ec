// Irem G-101: $9000 bit 1 is the PRG mode; $C000 and $E000 hold the last two banks in mode 0.
IREM_A000_AT_POWER_ON <- 0;
dofile(getstackinfos(1).src.slice(0, -"32.nut".len()) + "family/irem.nut", true);

dofile(getstackinfos(1).src.slice(0, -"32.nut".len()) + "family/sizes.nut", true);
board_limits("Irem G-101", {PRG = [0x2000, 0x40000], CHR = [0x400, 0x40000]});
