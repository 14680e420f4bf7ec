// Boards with one latch at $8000-$FFFF holding a 16 KB PRG bank for $8000 (the last bank fixed at
// $C000) and an 8 KB CHR bank. latch(prg, chr), defined by each mapper's script, packs the two
// bank numbers the way its board wires the latch.

function cpu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x4000; bank += 1) {
        cpu_write(d, 0x8000, latch(bank, 0));
        cpu_read(d, 0x8000, 0x4000);
    }
    cpu_write(d, 0x8000, 0);
}

function ppu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x2000; bank += 1) {
        cpu_write(d, 0x8000, latch(0, bank));
        ppu_read(d, 0x0000, 0x2000);
    }
    cpu_write(d, 0x8000, 0);
}
