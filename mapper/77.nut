// Irem 77: the latch at $8000-$FFFF holds the 32 KB PRG bank in bits 0-3 and the 2 KB CHR ROM bank
// at PPU $0000-$07FF in bits 4-7; the rest of the pattern tables is RAM.

function cpu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x8000; bank += 1) {
        cpu_write(d, 0x8000, bank);
        cpu_read(d, 0x8000, 0x8000);
    }
    cpu_write(d, 0x8000, 0);
}

function ppu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x800; bank += 1) {
        cpu_write(d, 0x8000, bank << 4);
        ppu_read(d, 0x0000, 0x800);
    }
    cpu_write(d, 0x8000, 0);
}
