// Sunsoft-2 on the Sunsoft-3 board: the latch at $8000-$FFFF has the 16 KB PRG bank for $8000 in
// bits 4-6 (the last bank is fixed at $C000), the CHR bank in bits 0-2 with its fourth bit in bit 7.
LATCH_BOARD <- "Sunsoft-2 on the Sunsoft-3 board (89)";
LATCH_AT <- 0x8000;
LATCH_PRG <- [0x8000, 0x4000];
LATCH_CHR <- 0x2000;
function latch(prg, chr)
{
    return ((prg & 7) << 4) | (chr & 7) | ((chr & 8) << 4);
}
dofile(getstackinfos(1).src.slice(0, -"89.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x4000, 0x20000], CHR = [0x2000, 0x20000]});
