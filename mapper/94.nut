// UN1ROM: the latch at $8000-$FFFF has the 16 KB PRG bank for $8000 in bits 2-4 (the last bank is
// fixed at $C000); CHR is RAM.
LATCH_BOARD <- "UN1ROM (94)";
LATCH_AT <- 0x8000;
LATCH_PRG <- [0x8000, 0x4000];
LATCH_CHR <- 0;
function latch(prg, chr)
{
    return prg << 2;
}
dofile(getstackinfos(1).src.slice(0, -"94.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x4000, 0x20000]});
