// Irem/Jaleco 74x161/161/21/138 board: the latch at $8000-$FFFF has the 16 KB PRG bank for $8000
// in bits 0-2 (the last bank is fixed at $C000), mirroring in bit 3, the CHR bank in bits 4-7.
LATCH_BOARD <- "Irem/Jaleco 74x161 (78)";
LATCH_AT <- 0x8000;
LATCH_PRG <- [0x8000, 0x4000];
LATCH_CHR <- 0x2000;
function latch(prg, chr)
{
    return prg | (chr << 4);
}
dofile(getstackinfos(1).src.slice(0, -"78.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x4000, 0x20000], CHR = [0x2000, 0x20000]});
