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

// A memory no larger than one bank reads the same whatever the latch holds, so it is read without
// a write. Beside a fixed 16 KB bank the switched bank next to it is read with it, 32 KB at once.
function cpu_dump(d, size, probe)
{
    if (LATCH_PRG == null || size <= LATCH_PRG[1]) {
        cpu_read(d, 0x10000 - size, size);  // a 16 KB chip answers at $C000 as at $8000
        return;
    }
    local window = LATCH_PRG[0];
    local step = LATCH_PRG[1];
    local banks = size / step;
    local first = 0;
    local last = banks;
    if (step == 0x4000 && window == 0xC000) {
        latch_set(d, latch(1, 0), "PRG bank 1");  // behind the first bank, fixed at $8000
        cpu_read(d, 0x8000, 0x8000);
        first = 2;
    } else if (step == 0x4000) {
        last = banks - 1;  // the last bank is fixed at $C000
    }
    for (local bank = first; bank < last; bank += 1) {
        latch_set(d, latch(bank, 0), "PRG bank " + bank);
        cpu_read(d, window, bank + 1 == last && last < banks ? 0x8000 : step);
    }
    cpu_write(d, LATCH_AT, 0);
}

function ppu_dump(d, size, probe)
{
    if (LATCH_CHR == 0)
        throw LATCH_BOARD + " has CHR RAM, not " + size_text(size) + " of CHR ROM";
    if (size <= LATCH_CHR) {
        ppu_read(d, 0x0000, size);
        return;
    }
    for (local bank = 0; bank < size / LATCH_CHR; bank += 1) {
        latch_set(d, latch(0, bank), "CHR bank " + bank);
        ppu_read(d, 0x0000, LATCH_CHR);
    }
    cpu_write(d, LATCH_AT, 0);
}
