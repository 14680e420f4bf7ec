// GxROM: writes to $8000-$FFFF select the 32 KB PRG bank (bits 4-5) and the 8 KB CHR bank (bits 0-1).

function cpu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x8000; bank += 1) {
        cpu_write(d, 0x8000, bank << 4);
        cpu_read(d, 0x8000, 0x8000);
    }
    cpu_write(d, 0x8000, 0);
}

function ppu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x2000; bank += 1) {
        cpu_write(d, 0x8000, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
    cpu_write(d, 0x8000, 0);
}
