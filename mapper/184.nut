// Sunsoft-1: 32 KB PRG, and a latch at $6000-$7FFF with the 4 KB CHR bank for $0000 in bits 0-2 and
// the one for $1000 in bits 4-6.
LATCH_BOARD <- "Sunsoft-1";
LATCH_AT <- 0x6000;
LATCH_PRG <- null;
LATCH_CHR <- 0x2000;  // both halves in one write
function latch(prg, chr)
{
    return (chr << 1) | (((chr << 1) + 1) << 4);
}
dofile(getstackinfos(1).src.slice(0, -"184.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x4000, 0x8000], CHR = [0x1000, 0x8000]});
