// AxROM: writes to $8000-$FFFF select the 32 KB PRG bank (bits 0-2); bit 4 picks the one-screen
// nametable. CHR is RAM. AMROM has bus conflicts (ANROM and AOROM keep the ROM off the bus).
LATCH_BOARD <- "AxROM";
LATCH_AT <- 0x8000;
LATCH_PRG <- [0x8000, 0x8000];
LATCH_CHR <- 0;
function latch(prg, chr)
{
    return prg;
}
dofile(getstackinfos(1).src.slice(0, -"7.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x8000, 0x40000]});
