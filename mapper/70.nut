// 74x161/161/32 board: the latch at $8000-$FFFF has the 16 KB PRG bank for $8000 in bits 4-7 (the
// last bank is fixed at $C000) and the 8 KB CHR bank in bits 0-3.
LATCH_BOARD <- "74x161/161/32 (70)";
LATCH_AT <- 0x8000;
LATCH_PRG <- [0x8000, 0x4000];
LATCH_CHR <- 0x2000;
function latch(prg, chr)
{
    return (prg << 4) | chr;
}
dofile(getstackinfos(1).src.slice(0, -"70.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x4000, 0x40000], CHR = [0x2000, 0x20000]});
