// NINA-03/06: one register at $4100-$5FFF (wherever A8 is set), bit 3 the 32 KB PRG bank and bits
// 0-2 the 8 KB CHR bank.
LATCH_BOARD <- "NINA-03/06";
LATCH_AT <- 0x4100;
LATCH_PRG <- [0x8000, 0x8000];
LATCH_CHR <- 0x2000;
function latch(prg, chr)
{
    return (prg << 3) | chr;
}
dofile(getstackinfos(1).src.slice(0, -"79.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x8000, 0x10000], CHR = [0x2000, 0x10000]});
