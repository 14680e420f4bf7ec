// Oeka Kids: bits 0-1 of the latch at $8000-$FFFF select the 32 KB PRG bank. CHR is RAM, banked by
// what the PPU fetches, so there is nothing to dump there.

function cpu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x8000; bank += 1) {
        cpu_write(d, 0x8000, bank);
        cpu_read(d, 0x8000, 0x8000);
    }
    cpu_write(d, 0x8000, 0);
}
