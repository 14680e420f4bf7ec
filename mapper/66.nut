// GxROM: writes to $8000-$FFFF select the 32 KB PRG bank (bits 4-5) and the 8 KB CHR bank (bits
// 0-1): 128 KB of PRG and 32 KB of CHR at most.
LATCH_BOARD <- "GxROM";
LATCH_AT <- 0x8000;
LATCH_PRG <- [0x8000, 0x8000];
LATCH_CHR <- 0x2000;
function latch(prg, chr)
{
    return (prg << 4) | chr;
}
dofile(getstackinfos(1).src.slice(0, -"66.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x8000, 0x20000], CHR = [0x2000, 0x8000]});
