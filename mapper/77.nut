// Irem 77: the latch at $8000-$FFFF holds the 32 KB PRG bank in bits 0-3 and the 2 KB CHR ROM bank
// at PPU $0000-$07FF in bits 4-7 (512 KB and 32 KB at most); the rest of the pattern tables is RAM.
LATCH_BOARD <- "Irem 77";
LATCH_AT <- 0x8000;
LATCH_PRG <- [0x8000, 0x8000];
LATCH_CHR <- 0x800;
function latch(prg, chr)
{
    return prg | (chr << 4);
}
dofile(getstackinfos(1).src.slice(0, -"77.nut".len()) + "family/latch.nut", true);

board_limits(LATCH_BOARD, {PRG = [0x8000, 0x80000], CHR = [0x800, 0x8000]});
