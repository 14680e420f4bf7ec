// CNROM: NROM PRG, and writes to $8000-$FFFF select the 8 KB CHR bank (two latch bits: 32 KB at
// most).
LATCH_BOARD <- "CNROM";
LATCH_AT <- 0x8000;
LATCH_PRG <- null;
LATCH_CHR <- 0x2000;
function latch(prg, chr)
{
    return chr;
}
dofile(getstackinfos(1).src.slice(0, -"3.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x4000, 0x8000], CHR = [0x2000, 0x8000]});
