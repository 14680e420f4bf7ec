// Boards with one register at $4100-$5FFF (wherever A8 is set) holding a 32 KB PRG bank and an 8 KB
// CHR bank. latch(prg, chr), defined by each mapper's script, packs the two bank numbers.

function cpu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x8000; bank += 1) {
        cpu_write(d, 0x4100, latch(bank, 0));
        cpu_read(d, 0x8000, 0x8000);
    }
    cpu_write(d, 0x4100, 0);
}

function ppu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x2000; bank += 1) {
        cpu_write(d, 0x4100, latch(0, bank));
        ppu_read(d, 0x0000, 0x2000);
    }
    cpu_write(d, 0x4100, 0);
}
