// Jaleco JF-17 and JF-19: one latch at $8000-$FFFF whose bits 0-3 load the 16 KB PRG bank when bit 7
// rises from 0 to 1, and the 8 KB CHR bank when bit 6 does; so every load is a write with the bit
// clear, then one with it set. Bits 4-5 stay 0, which holds the speech chip in reset.
// JF17_PRG_WINDOW, set by the mapper script, is where the switched PRG bank appears.

function jf17_load(d, bit, bank)
{
    cpu_write(d, 0x8000, 0, 0x8000, bit | bank, 0x8000, 0);
}

function cpu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x4000; bank += 1) {
        jf17_load(d, 0x80, bank);
        cpu_read(d, JF17_PRG_WINDOW, 0x4000);
    }
    jf17_load(d, 0x80, 0);
}

function ppu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x2000; bank += 1) {
        jf17_load(d, 0x40, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
    jf17_load(d, 0x40, 0);
}
