// Sunsoft-2 on the Sunsoft-3R board: the latch at $8000-$FFFF has the 16 KB PRG bank for $8000 in
// bits 4-6 (the last bank is fixed at $C000); bit 0 enables the CHR RAM.
LATCH_BOARD <- "Sunsoft-2 on the Sunsoft-3R board (93)";
LATCH_AT <- 0x8000;
LATCH_PRG <- [0x8000, 0x4000];
LATCH_CHR <- 0;
function latch(prg, chr)
{
    return (prg << 4) | 1;
}
dofile(getstackinfos(1).src.slice(0, -"93.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x4000, 0x20000]});
