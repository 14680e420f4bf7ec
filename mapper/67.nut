// Sunsoft-3. Its registers answer where A11 is set: $F800 the PRG bank, $8800/$9800/$A800/$B800
// the CHR banks.
SUNSOFT_A11 <- 0x800;
dofile(getstackinfos(1).src.slice(0, -"67.nut".len()) + "family/sunsoft34.nut", true);

dofile(getstackinfos(1).src.slice(0, -"67.nut".len()) + "family/sizes.nut", true);
board_limits("Sunsoft-3", {PRG = [0x4000, 0x40000], CHR = [0x800, 0x20000]});
