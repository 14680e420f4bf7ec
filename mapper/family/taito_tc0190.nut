// Taito TC0190 and TC0690: $8000 and $8001 the 8 KB PRG banks at $8000 and $A000, $8002 and $8003
// 2 KB CHR banks at $0000 and $0800, $A000-$A003 1 KB CHR banks at $1000-$1C00. The last two PRG
// banks are fixed. (On the TC0190 bit 6 of $8000 is the mirroring: the dump leaves it 0.)

function tc0190_chr(d, first, step)
{
    cpu_write(d, 0x8002, (first >> 1), 0x8003, (first >> 1) + step, 0xA000, first + 4 * step,
              0xA001, first + 5 * step, 0xA002, first + 6 * step, 0xA003, first + 7 * step);
}

function tc0190_power_on(d)
{
    cpu_write(d, 0x8000, 0, 0x8001, 0);
    tc0190_chr(d, 0, 0);
}

function cpu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x2000; bank += 1) {
        cpu_write(d, 0x8000, bank);
        cpu_read(d, 0x8000, 0x2000);
    }
    tc0190_power_on(d);
}

function ppu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x400; bank += 8) {
        tc0190_chr(d, bank, 1);
        ppu_read(d, 0x0000, 0x2000);
    }
    tc0190_power_on(d);
}
