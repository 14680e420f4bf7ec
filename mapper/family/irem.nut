// Irem G-101 and H3001: $8000 the 8 KB PRG bank at $8000 (in the PRG mode that $9000 = 0 selects),
// $A000 the bank at $A000, $B000-$B007 the eight 1 KB CHR banks; the last banks are fixed.
// IREM_A000_AT_POWER_ON, set by the mapper script, is the bank $A000 holds at power-on: games on
// the H3001 rely on it being 1.

dofile(getstackinfos(1).src.slice(0, -"irem.nut".len()) + "windows.nut", true);

function irem_chr(pairs, kb)
{
    for (local slot = 0; slot < 8; slot += 1)
        pairs.extend([0xB000 + slot, kb + slot]);
}

// PRG mode 0 ($9000 = 0) with the two registers at $8000 and $A000.
function cpu_dump(d, size, probe)
{
    windows_prg_dump(d, size, 2, function(pairs, b) { pairs.extend([0x8000, b, 0xA000, b + 1]); }, [0x9000, 0],
                     [0x8000, 0, 0xA000, IREM_A000_AT_POWER_ON]);
}

function ppu_dump(d, size, probe)
{
    local restore = [];
    for (local slot = 0; slot < 8; slot += 1)
        restore.extend([0xB000 + slot, 0]);
    windows_chr_dump(d, size, 0x2000, 0x400, irem_chr, [], restore);
}
