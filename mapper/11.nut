// Color Dreams: writes to $8000-$FFFF select the 32 KB PRG bank (bits 0-1) and the 8 KB CHR bank
// (bits 4-7); bits 2-3 drive the lockout defeat and stay 0. 128 KB of PRG and of CHR at most. The
// latch is discrete logic with the ROM on the bus: bank numbers go where the ROM holds them.
LATCH_BOARD <- "Color Dreams";
LATCH_AT <- 0x8000;
LATCH_PRG <- [0x8000, 0x8000];
LATCH_CHR <- 0x2000;
function latch(prg, chr)
{
    return prg | (chr << 4);
}
dofile(getstackinfos(1).src.slice(0, -"11.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x8000, 0x20000], CHR = [0x2000, 0x20000]});
