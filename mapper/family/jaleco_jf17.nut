// Jaleco JF-17 and JF-19: one latch at $8000-$FFFF whose bits 0-3 load the 16 KB PRG bank when bit 7
// rises from 0 to 1, and the 8 KB CHR bank when bit 6 does; so every load is a write with the bit
// clear, then one with it set. Bits 4-5 stay 0, which holds the speech chip in reset.
// JF17_PRG_WINDOW, set by the mapper script, is where the switched PRG bank appears; the fixed
// bank is the other half. The latch has bus conflicts: each load value is written where the fixed
// bank holds it (a 0 needs no search).
local family = getstackinfos(1).src.slice(0, -"jaleco_jf17.nut".len());
dofile(family + "sizes.nut", true);
dofile(family + "bus_conflict.nut", true);

// The clear and the load go in one command; the bit stays set until the next load clears it.
function jf17_load(d, bit, bank, what)
{
    local at = latch_address(d, JF17_PRG_WINDOW == 0x8000 ? 0xC000 : 0x8000, 0x4000, bit | bank, what);
    cpu_write(d, 0x8000, 0, at, bit | bank);
}

function jf17_restore(d, bit, what)
{
    local at = latch_address(d, JF17_PRG_WINDOW == 0x8000 ? 0xC000 : 0x8000, 0x4000, bit, what);
    cpu_write(d, 0x8000, 0, at, bit, 0x8000, 0);
}

// The switched bank beside the fixed one is read with it, 32 KB at once: the last one on JF-17
// (fixed last bank at $C000), bank 1 on JF-19 (fixed first bank at $8000).
function cpu_dump(d, size, probe)
{
    require_size(JF17_BOARD, "PRG", size, 0x4000, 0x40000);
    local banks = size / 0x4000;
    if (banks == 1) {
        cpu_read(d, 0x8000, 0x4000);  // the fixed bank is the only one
        return;
    }
    local first = 0;
    local last = banks;
    if (JF17_PRG_WINDOW == 0xC000) {
        jf17_load(d, 0x80, 1, "PRG bank 1");
        cpu_read(d, 0x8000, 0x8000);
        first = 2;
    } else {
        last = banks - 1;
    }
    for (local bank = first; bank < last; bank += 1) {
        jf17_load(d, 0x80, bank, "PRG bank " + bank);
        cpu_read(d, JF17_PRG_WINDOW, bank + 1 == last && last < banks ? 0x8000 : 0x4000);
    }
    jf17_restore(d, 0x80, "PRG bank 0");
}

function ppu_dump(d, size, probe)
{
    require_size(JF17_BOARD, "CHR", size, 0x2000, 0x20000);
    if (size == 0x2000) {
        ppu_read(d, 0x0000, 0x2000);
        return;
    }
    for (local bank = 0; bank < size / 0x2000; bank += 1) {
        jf17_load(d, 0x40, bank, "CHR bank " + bank);
        ppu_read(d, 0x0000, 0x2000);
    }
    jf17_restore(d, 0x40, "CHR bank 0");
}
