// 74x161/161/32 board with one-screen mirroring in bit 7: the 16 KB PRG bank for $8000 in bits 4-6
// (the last bank is fixed at $C000), the CHR bank in bits 0-3.
LATCH_BOARD <- "74x161/161/32 with one-screen mirroring (152)";
LATCH_AT <- 0x8000;
LATCH_PRG <- [0x8000, 0x4000];
LATCH_CHR <- 0x2000;
function latch(prg, chr)
{
    return ((prg & 7) << 4) | chr;
}
dofile(getstackinfos(1).src.slice(0, -"152.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x4000, 0x20000], CHR = [0x2000, 0x20000]});
