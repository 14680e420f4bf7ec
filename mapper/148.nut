// Sachen SA-008-A and Tengen 800008: writes to $8000-$FFFF select the 32 KB PRG bank (bit 3) and the
// 8 KB CHR bank (bits 0-2): 64 KB of PRG and 64 KB of CHR at most. Discrete logic with bus conflicts.
LATCH_BOARD <- "SA-008-A";
LATCH_AT <- 0x8000;
LATCH_PRG <- [0x8000, 0x8000];
LATCH_CHR <- 0x2000;
function latch(prg, chr)
{
    return (prg << 3) | chr;
}
dofile(getstackinfos(1).src.slice(0, -"148.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x8000, 0x10000], CHR = [0x2000, 0x10000]});
