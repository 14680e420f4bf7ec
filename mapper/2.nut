// UxROM: writes to $8000-$FFFF select the 16 KB bank at $8000; the last bank is fixed at $C000.
// CHR is RAM. Four latch bits: 256 KB at most (UOROM).
LATCH_BOARD <- "UxROM";
LATCH_AT <- 0x8000;
LATCH_PRG <- [0x8000, 0x4000];
LATCH_CHR <- 0;
function latch(prg, chr)
{
    return prg;
}
dofile(getstackinfos(1).src.slice(0, -"2.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x4000, 0x40000]});
