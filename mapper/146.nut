// Sachen 3015: the NINA-03/06 register at $4100, bit 3 the 32 KB PRG bank and bits 0-2 the 8 KB
// CHR bank.
LATCH_BOARD <- "Sachen 3015";
LATCH_AT <- 0x4100;
LATCH_PRG <- [0x8000, 0x8000];
LATCH_CHR <- 0x2000;
function latch(prg, chr)
{
    return (prg << 3) | chr;
}
dofile(getstackinfos(1).src.slice(0, -"146.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x8000, 0x10000], CHR = [0x2000, 0x10000]});
