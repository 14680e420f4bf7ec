// The 74x139/74 board: NROM PRG, and a latch at $6000-$7FFF whose bits 0 and 1 are the 8 KB CHR
// bank's bits 1 and 0 (swapped).
LATCH_BOARD <- "74x139/74 (87)";
LATCH_AT <- 0x6000;
LATCH_PRG <- null;
LATCH_CHR <- 0x2000;
function latch(prg, chr)
{
    return ((chr & 1) << 1) | ((chr >> 1) & 1);
}
dofile(getstackinfos(1).src.slice(0, -"87.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x4000, 0x8000], CHR = [0x2000, 0x8000]});
