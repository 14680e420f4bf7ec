// Irem G-101 and H3001: $8000 the 8 KB PRG bank at $8000 (in the PRG mode that $9000 = 0 selects),
// $A000 the bank at $A000, $B000-$B007 the eight 1 KB CHR banks; the last banks are fixed.
// IREM_A000_AT_POWER_ON, set by the mapper script, is the bank $A000 holds at power-on: games on
// the H3001 rely on it being 1.

function irem_chr(d, first, step)
{
    cpu_write(d, 0xB000, first, 0xB001, first + step, 0xB002, first + 2 * step, 0xB003, first + 3 * step,
              0xB004, first + 4 * step, 0xB005, first + 5 * step, 0xB006, first + 6 * step, 0xB007, first + 7 * step);
}

function irem_power_on(d)
{
    cpu_write(d, 0x9000, 0, 0x8000, 0, 0xA000, IREM_A000_AT_POWER_ON);
    irem_chr(d, 0, 0);
}

function cpu_dump(d, size, probe)
{
    cpu_write(d, 0x9000, 0);
    for (local bank = 0; bank < size / 0x2000; bank += 1) {
        cpu_write(d, 0x8000, bank);
        cpu_read(d, 0x8000, 0x2000);
    }
    irem_power_on(d);
}

function ppu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x400; bank += 8) {
        irem_chr(d, bank, 1);
        ppu_read(d, 0x0000, 0x2000);
    }
    irem_power_on(d);
}
