// AxROM: writes to $8000-$FFFF select the 32 KB PRG bank (bits 0-2); bit 4 picks the one-screen
// nametable. CHR is RAM.

function cpu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x8000; bank += 1) {
        cpu_write(d, 0x8000, bank);
        cpu_read(d, 0x8000, 0x8000);
    }
    cpu_write(d, 0x8000, 0);
}
