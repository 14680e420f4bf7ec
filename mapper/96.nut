// Oeka Kids: bits 0-1 of the latch at $8000-$FFFF select the 32 KB PRG bank (128 KB at most). CHR
// is RAM, banked by what the PPU fetches, so there is nothing to dump there.
LATCH_BOARD <- "Oeka Kids";
LATCH_AT <- 0x8000;
LATCH_PRG <- [0x8000, 0x8000];
LATCH_CHR <- 0;
function latch(prg, chr)
{
    return prg;
}
dofile(getstackinfos(1).src.slice(0, -"96.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x8000, 0x20000]});
