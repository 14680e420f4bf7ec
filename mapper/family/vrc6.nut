// Konami VRC6. $8000 the 16 KB PRG bank at $8000, $C000 the 8 KB bank at $C000 (the last bank is
// fixed at $E000); $D000-$D003 and $E000-$E003 the eight 1 KB CHR banks while $B003 bits 0-1 are 0;
// $B003 bit 7 opens the work RAM. VRC6_SWAPPED, set by the mapper script, says the board swaps A0
// and A1, so register n of a group sits at another address.

function vrc6_reg(group, n)
{
    return group + (VRC6_SWAPPED ? ((n & 1) << 1) | (n >> 1) : n);
}

dofile(getstackinfos(1).src.slice(0, -"vrc6.nut".len()) + "windows.nut", true);

function vrc6_chr(pairs, kb)
{
    foreach (slot, register in [vrc6_reg(0xD000, 0), vrc6_reg(0xD000, 1), vrc6_reg(0xD000, 2), vrc6_reg(0xD000, 3),
                                vrc6_reg(0xE000, 0), vrc6_reg(0xE000, 1), vrc6_reg(0xE000, 2), vrc6_reg(0xE000, 3)])
        pairs.extend([register, kb + slot]);
}

// 16 KB at a time through $8000; the last 32 KB as the 16 KB bank, the 8 KB one at $C000 and the
// fixed last bank. Both registers power on as 0.
function cpu_dump(d, size, probe)
{
    local banks = size / 0x2000;
    if (banks <= 2) {
        if (banks == 2)
            cpu_write(d, 0xC000, 0);
        cpu_read(d, 0x10000 - size, size);
        return;
    }
    for (local bank = 0; bank + 4 < banks; bank += 2) {
        cpu_write(d, 0x8000, bank / 2);
        cpu_read(d, 0x8000, 0x4000);
    }
    cpu_write(d, 0x8000, (banks - 4) / 2, 0xC000, banks - 2);
    cpu_read(d, 0x8000, 0x8000);
    cpu_write(d, 0x8000, 0, 0xC000, 0);
}

// CHR mode 0 ($B003 bits 0-1): eight 1 KB registers.
function ppu_dump(d, size, probe)
{
    local restore = [];
    vrc6_chr(restore, 0);
    for (local i = 1; i < restore.len(); i += 2)
        restore[i] = 0;
    windows_chr_dump(d, size, 0x2000, 0x400, vrc6_chr, [vrc6_reg(0xB000, 3), 0], restore);
}

function ram_dump(d, size, unused)
{
    cpu_write(d, vrc6_reg(0xB000, 3), 0x80);
    ram_read_write(d, 0x6000, size);
    cpu_write(d, vrc6_reg(0xB000, 3), 0);
}
