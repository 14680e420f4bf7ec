// Boards whose banks sit in one latch of discrete logic. Set by the mapper script before loading
// this file:
// - LATCH_BOARD, the board's name for refusals;
// - LATCH_AT, the address the latch answers at;
// - LATCH_PRG, [window, bank size] of the switched PRG bank, or null where the PRG does not move;
// - LATCH_CHR, the size of a CHR bank at PPU $0000, or 0 for CHR RAM;
// - latch(prg, chr), which packs two bank numbers the way the board wires the latch.
// A latch at $8000-$FFFF has bus conflicts: every value is written where the ROM holds it, in the
// fixed bank beside a 16 KB window or, where the whole view switches, in the view as it stands.
local family = getstackinfos(1).src.slice(0, -"latch.nut".len());
dofile(family + "sizes.nut", true);
dofile(family + "bus_conflict.nut", true);

function latch_set(d, value, what)
{
    if (LATCH_AT < 0x8000)
        cpu_write(d, LATCH_AT, value);
    else if (LATCH_PRG != null && LATCH_PRG[1] == 0x4000)
        latch_write(d, LATCH_PRG[0] ^ 0x4000, 0x4000, value, what);
    else
        latch_write(d, 0x8000, 0x8000, value, what);
}

function cpu_dump(d, size, probe)
{
    if (LATCH_PRG == null) {
        cpu_read(d, 0x10000 - size, size);  // a 16 KB chip answers at $C000 as at $8000
        return;
    }
    for (local bank = 0; bank < size / LATCH_PRG[1]; bank += 1) {
        latch_set(d, latch(bank, 0), "PRG bank " + bank);
        cpu_read(d, LATCH_PRG[0], LATCH_PRG[1]);
    }
    cpu_write(d, LATCH_AT, 0);
}

function ppu_dump(d, size, probe)
{
    if (LATCH_CHR == 0)
        throw LATCH_BOARD + " has CHR RAM, not " + size_text(size) + " of CHR ROM";
    for (local bank = 0; bank < size / LATCH_CHR; bank += 1) {
        latch_set(d, latch(0, bank), "CHR bank " + bank);
        ppu_read(d, 0x0000, LATCH_CHR);
    }
    cpu_write(d, LATCH_AT, 0);
}
