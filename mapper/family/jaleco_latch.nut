// Boards with one latch at $6000 holding a 32 KB PRG bank and an 8 KB CHR bank. latch(prg, chr),
// defined by each mapper's script, packs the two bank numbers the way its board wires the latch.

function cpu_dump(d, size, probe)
{
    if (size < 0x8000) {
        cpu_read(d, 0x10000 - size, size);  // a 16 KB chip answers at $C000 as at $8000
        return;
    }
    for (local bank = 0; bank < size / 0x8000; bank += 1) {
        cpu_write(d, 0x6000, latch(bank, 0));
        cpu_read(d, 0x8000, 0x8000);
    }
    cpu_write(d, 0x6000, 0);
}

function ppu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x2000; bank += 1) {
        cpu_write(d, 0x6000, latch(0, bank));
        ppu_read(d, 0x0000, 0x2000);
    }
    cpu_write(d, 0x6000, 0);
}
