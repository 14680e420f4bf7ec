// UNROM wired the other way round: the first 16 KB bank is fixed at $8000 and writes to
// $8000-$FFFF select the bank at $C000 (three latch bits: 128 KB at most). CHR is RAM.
LATCH_BOARD <- "UNROM (180)";
LATCH_AT <- 0x8000;
LATCH_PRG <- [0xC000, 0x4000];
LATCH_CHR <- 0;
function latch(prg, chr)
{
    return prg;
}
dofile(getstackinfos(1).src.slice(0, -"180.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x4000, 0x20000]});
