// MMC3 and the boards built on it. $8000 (even) selects a bank register and the modes, $8001
// (odd) loads it: R0/R1 are 2 KB CHR banks at $0000/$0800, R2-R5 1 KB CHR banks at $1000-$1C00,
// R6/R7 8 KB PRG banks at $8000/$A000; $C000 and $E000 hold the second-last and last banks.
// $A001 bit 7 enables the work RAM, bit 6 write-protects it.

function mmc3_power_on(d)
{
    cpu_write(d, 0x8000, 0, 0x8001, 0, 0x8000, 1, 0x8001, 2, 0x8000, 2, 0x8001, 4, 0x8000, 3, 0x8001, 5);
    cpu_write(d, 0x8000, 4, 0x8001, 6, 0x8000, 5, 0x8001, 7, 0x8000, 6, 0x8001, 0, 0x8000, 7, 0x8001, 1);
    cpu_write(d, 0x8000, 0, 0xA001, 0x00);
}

function cpu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x2000; bank += 2) {
        cpu_write(d, 0x8000, 6, 0x8001, bank, 0x8000, 7, 0x8001, bank + 1);
        cpu_read(d, 0x8000, 0x4000);
    }
    mmc3_power_on(d);
}

// R2-R5 reach every 1 KB of the CHR ROM through $1000-$1FFF.
function ppu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x400; bank += 4) {
        cpu_write(d, 0x8000, 2, 0x8001, bank, 0x8000, 3, 0x8001, bank + 1,
                  0x8000, 4, 0x8001, bank + 2, 0x8000, 5, 0x8001, bank + 3);
        ppu_read(d, 0x1000, 0x1000);
    }
    mmc3_power_on(d);
}

function ram_dump(d, size, unused)
{
    cpu_write(d, 0xA001, 0x80);
    ram_read_write(d, 0x6000, size);
    cpu_write(d, 0xA001, 0x00);
}
