// Sunsoft-3 and Sunsoft-4: $F000 the 16 KB PRG bank at $8000 (the last bank is fixed at $C000),
// $8000/$9000/$A000/$B000 the 2 KB CHR banks at $0000-$1800. SUNSOFT_A11, set by the mapper script,
// is $800 on the Sunsoft-3, whose registers answer only where A11 is set, and 0 on the Sunsoft-4.

function sunsoft_chr(d, first, step)
{
    cpu_write(d, 0x8000 | SUNSOFT_A11, first, 0x9000 | SUNSOFT_A11, first + step,
              0xA000 | SUNSOFT_A11, first + 2 * step, 0xB000 | SUNSOFT_A11, first + 3 * step);
}

function sunsoft_power_on(d)
{
    cpu_write(d, 0x8000 | SUNSOFT_A11, 0, 0x9000 | SUNSOFT_A11, 0, 0xA000 | SUNSOFT_A11, 0, 0xB000 | SUNSOFT_A11, 0,
              0xF000 | SUNSOFT_A11, 0);
}

function cpu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x4000; bank += 1) {
        cpu_write(d, 0xF000 | SUNSOFT_A11, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    sunsoft_power_on(d);
}

function ppu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x800; bank += 4) {
        sunsoft_chr(d, bank, 1);
        ppu_read(d, 0x0000, 0x2000);
    }
    sunsoft_power_on(d);
}
