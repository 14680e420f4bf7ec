// Sunsoft FME-7: a command number written to $8000, its value to $A000. Commands 0-7 are the 1 KB
// CHR banks, 8 the $6000 window (bit 6 RAM instead of ROM, bit 7 RAM enabled), 9-B the 8 KB PRG
// banks at $8000, $A000 and $C000; the last bank is fixed at $E000.

dofile(getstackinfos(1).src.slice(0, -"69.nut".len()) + "family/windows.nut", true);

function fme7(d, command, value)
{
    cpu_write(d, 0x8000, command, 0xA000, value);
}

function fme7_power_on(d)
{
    local pairs = [];
    for (local command = 0; command < 8; command += 1)
        pairs.extend([0x8000, command, 0xA000, 0]);
    pairs.extend([0x8000, 8, 0xA000, 0, 0x8000, 9, 0xA000, 0, 0x8000, 10, 0xA000, 0, 0x8000, 11, 0xA000, 0]);
    pairs.extend([0x8000, 0]);
    send_writes(d, pairs);
}

// Commands first, first + 1, ... loaded with banks, banks + 1, ...
function fme7_pairs(pairs, first, count, bank)
{
    for (local i = 0; i < count; i += 1)
        pairs.extend([0x8000, first + i, 0xA000, bank + i]);
}

function cpu_dump(d, size, probe)
{
    windows_prg_dump(d, size, 3, function(pairs, b) { fme7_pairs(pairs, 9, 3, b); }, [],
                     [0x8000, 9, 0xA000, 0, 0x8000, 10, 0xA000, 0, 0x8000, 11, 0xA000, 0]);
}

function ppu_dump(d, size, probe)
{
    local restore = [];
    for (local command = 0; command < 8; command += 1)
        restore.extend([0x8000, command, 0xA000, 0]);
    windows_chr_dump(d, size, 0x2000, 0x400, function(pairs, kb) { fme7_pairs(pairs, 0, 8, kb); }, [], restore);
}

function ram_dump(d, size, unused)
{
    fme7(d, 8, 0xC0);
    ram_read_write(d, 0x6000, size);
    fme7_power_on(d);
}

dofile(getstackinfos(1).src.slice(0, -"69.nut".len()) + "family/sizes.nut", true);
board_limits("Sunsoft FME-7", {PRG = [0x2000, 0x80000], CHR = [0x400, 0x40000], RAM = [0x2000, 0x2000]});
