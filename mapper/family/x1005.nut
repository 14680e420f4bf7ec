// Taito X1-005: registers at $7EF0-$7EFF. $7EF0/$7EF1 2 KB CHR banks at $0000/$0800 (given in 1 KB
// units, bit 0 ignored), $7EF2-$7EF5 1 KB CHR banks at $1000-$1C00, $7EFA/$7EFC/$7EFE the 8 KB PRG
// banks at $8000/$A000/$C000 (the last bank is fixed). Its 128 bytes of battery RAM at $7F00 answer
// only while $7EF8 holds $A3.

function x1005_chr(d, first, step)
{
    cpu_write(d, 0x7EF0, first, 0x7EF1, first + 2 * step, 0x7EF2, first + 4 * step, 0x7EF3, first + 5 * step,
              0x7EF4, first + 6 * step, 0x7EF5, first + 7 * step);
}

function x1005_power_on(d)
{
    x1005_chr(d, 0, 0);
    cpu_write(d, 0x7EFA, 0, 0x7EFC, 0, 0x7EFE, 0, 0x7EF8, 0);
}

function cpu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x2000; bank += 1) {
        cpu_write(d, 0x7EFA, bank);
        cpu_read(d, 0x8000, 0x2000);
    }
    x1005_power_on(d);
}

function ppu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x400; bank += 8) {
        x1005_chr(d, bank, 1);
        ppu_read(d, 0x0000, 0x2000);
    }
    x1005_power_on(d);
}

function ram_dump(d, size, unused)
{
    cpu_write(d, 0x7EF8, 0xA3);
    ram_read_write(d, 0x7F00, size < 0x80 ? size : 0x80);
    cpu_write(d, 0x7EF8, 0);
}
