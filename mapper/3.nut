// CNROM: NROM PRG, and writes to $8000-$FFFF select the 8 KB CHR bank.

function cpu_dump(d, size, probe)
{
    cpu_read(d, 0x10000 - size, size);
}

function ppu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x2000; bank += 1) {
        cpu_write(d, 0x8000, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
    cpu_write(d, 0x8000, 0);
}
