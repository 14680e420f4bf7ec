// Jaleco JF-11/JF-14: the latch at $6000-$7FFF has the 32 KB PRG bank in bits 4-5 and the 8 KB CHR
// bank in bits 0-3.
LATCH_BOARD <- "Jaleco JF-11/14";
LATCH_AT <- 0x6000;
LATCH_PRG <- [0x8000, 0x8000];
LATCH_CHR <- 0x2000;
function latch(prg, chr)
{
    return (prg << 4) | chr;
}
dofile(getstackinfos(1).src.slice(0, -"140.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x8000, 0x20000], CHR = [0x2000, 0x20000]});
