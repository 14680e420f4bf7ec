// Namco 163, 175 and 340: eight 1 KB CHR banks at $8000-$B800 (one register per $800), 8 KB PRG
// banks at $E000 ($8000), $E800 ($A000) and $F000 ($C000); the last bank is fixed. Set by the
// mapper script: NAMCO_CHR_MODE, what $E800 holds during the CHR dump (on the 163 its bits 6-7 make
// CHR values $E0 and up select ROM instead of nametable RAM), and NAMCO_RAM_ENABLE, the register
// and the value that open the work RAM; the register's 0 closes it.

function namco_chr(d, first, step)
{
    cpu_write(d, 0x8000, first, 0x8800, first + step, 0x9000, first + 2 * step, 0x9800, first + 3 * step,
              0xA000, first + 4 * step, 0xA800, first + 5 * step, 0xB000, first + 6 * step, 0xB800, first + 7 * step);
}

function namco_power_on(d)
{
    namco_chr(d, 0, 0);
    cpu_write(d, 0xE000, 0, 0xE800, 0, 0xF000, 0, NAMCO_RAM_ENABLE[0], 0);
}

function cpu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x2000; bank += 1) {
        cpu_write(d, 0xE000, bank);
        cpu_read(d, 0x8000, 0x2000);
    }
    namco_power_on(d);
}

function ppu_dump(d, size, probe)
{
    cpu_write(d, 0xE800, NAMCO_CHR_MODE);
    for (local bank = 0; bank < size / 0x400; bank += 8) {
        namco_chr(d, bank, 1);
        ppu_read(d, 0x0000, 0x2000);
    }
    namco_power_on(d);
}

function ram_dump(d, size, unused)
{
    cpu_write(d, NAMCO_RAM_ENABLE[0], NAMCO_RAM_ENABLE[1]);
    ram_read_write(d, 0x6000, size);
    cpu_write(d, NAMCO_RAM_ENABLE[0], 0);
}
