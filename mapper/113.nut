// The NINA-like multicart: bits 3-5 of the $4100 register are the 32 KB PRG bank, bits 0-2 the
// 8 KB CHR bank with its bit 3 in bit 6; bit 7 (mirroring) stays 0.
LATCH_BOARD <- "NINA multicart (113)";
LATCH_AT <- 0x4100;
LATCH_PRG <- [0x8000, 0x8000];
LATCH_CHR <- 0x2000;
function latch(prg, chr)
{
    return (prg << 3) | (chr & 7) | ((chr & 8) << 3);
}
dofile(getstackinfos(1).src.slice(0, -"113.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x8000, 0x40000], CHR = [0x2000, 0x20000]});
