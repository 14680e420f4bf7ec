// Jaleco JF-13: the latch at $6000-$6FFF has the 32 KB PRG bank in bits 4-5 and the 8 KB CHR bank
// in bits 0-1 with its third bit in bit 6; $7000-$7FFF is the speech chip and stays untouched.
LATCH_BOARD <- "Jaleco JF-13";
LATCH_AT <- 0x6000;
LATCH_PRG <- [0x8000, 0x8000];
LATCH_CHR <- 0x2000;
function latch(prg, chr)
{
    return (prg << 4) | (chr & 3) | ((chr & 4) << 4);
}
dofile(getstackinfos(1).src.slice(0, -"86.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x8000, 0x20000], CHR = [0x2000, 0x10000]});
