// Irem H3001: $9000 bit 7 is the PRG mode. $A000 powers on holding bank 1, and games rely on that,
// so the script puts it back.
IREM_A000_AT_POWER_ON <- 1;
dofile(getstackinfos(1).src.slice(0, -"65.nut".len()) + "family/irem.nut", true);

dofile(getstackinfos(1).src.slice(0, -"65.nut".len()) + "family/sizes.nut", true);
board_limits("Irem H3001", {PRG = [0x2000, 0x40000], CHR = [0x400, 0x40000]});
