// Konami VRC6. $8000 the 16 KB PRG bank at $8000, $C000 the 8 KB bank at $C000 (the last bank is
// fixed at $E000); $D000-$D003 and $E000-$E003 the eight 1 KB CHR banks while $B003 bits 0-1 are 0;
// $B003 bit 7 opens the work RAM. VRC6_SWAPPED, set by the mapper script, says the board swaps A0
// and A1, so register n of a group sits at another address.

function vrc6_reg(group, n)
{
    return group + (VRC6_SWAPPED ? ((n & 1) << 1) | (n >> 1) : n);
}

function vrc6_chr(d, first, step)
{
    cpu_write(d, vrc6_reg(0xD000, 0), first, vrc6_reg(0xD000, 1), first + step, vrc6_reg(0xD000, 2), first + 2 * step,
              vrc6_reg(0xD000, 3), first + 3 * step, vrc6_reg(0xE000, 0), first + 4 * step,
              vrc6_reg(0xE000, 1), first + 5 * step, vrc6_reg(0xE000, 2), first + 6 * step,
              vrc6_reg(0xE000, 3), first + 7 * step);
}

function vrc6_power_on(d)
{
    cpu_write(d, 0x8000, 0, 0xC000, 0, vrc6_reg(0xB000, 3), 0);
    vrc6_chr(d, 0, 0);
}

function cpu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x2000; bank += 1) {
        cpu_write(d, 0xC000, bank);
        cpu_read(d, 0xC000, 0x2000);
    }
    vrc6_power_on(d);
}

function ppu_dump(d, size, probe)
{
    cpu_write(d, vrc6_reg(0xB000, 3), 0);
    for (local bank = 0; bank < size / 0x400; bank += 8) {
        vrc6_chr(d, bank, 1);
        ppu_read(d, 0x0000, 0x2000);
    }
    vrc6_power_on(d);
}

function ram_dump(d, size, unused)
{
    cpu_write(d, vrc6_reg(0xB000, 3), 0x80);
    ram_read_write(d, 0x6000, size);
    cpu_write(d, vrc6_reg(0xB000, 3), 0);
}
