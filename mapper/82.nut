// Taito X1-017: registers at $7EF0-$7EFF. $7EFA holds the 8 KB PRG bank at $8000 in bits 2-5;
// $7EF0/$7EF1 the 2 KB CHR banks at $0000/$0800 (in 1 KB units), $7EF2-$7EF5 the 1 KB banks at
// $1000-$1C00 while $7EF6 bit 1 is clear. The 5 KB of battery RAM at $6000-$73FF opens in three
// parts, each by its own key: $CA in $7EF7, $69 in $7EF8, $84 in $7EF9.

dofile(getstackinfos(1).src.slice(0, -"82.nut".len()) + "family/windows.nut", true);

// Two 2 KB and four 1 KB CHR registers: 8 KB for six writes.
function x1_chr(pairs, kb)
{
    pairs.extend([0x7EF0, kb, 0x7EF1, kb + 2, 0x7EF2, kb + 4, 0x7EF3, kb + 5, 0x7EF4, kb + 6, 0x7EF5, kb + 7]);
}

// The PRG registers take the bank number shifted left by two.
function cpu_dump(d, size, probe)
{
    windows_prg_dump(d, size, 3, function(pairs, b) {
        pairs.extend([0x7EFA, b << 2, 0x7EFB, (b + 1) << 2, 0x7EFC, (b + 2) << 2]);
    }, [], [0x7EFA, 0, 0x7EFB, 0, 0x7EFC, 0]);
}

// $7EF6 = 0: the 2 KB banks at $0000.
function ppu_dump(d, size, probe)
{
    local restore = [0x7EF0, 0, 0x7EF1, 0, 0x7EF2, 0, 0x7EF3, 0, 0x7EF4, 0, 0x7EF5, 0];
    windows_chr_dump(d, size, 0x2000, 0x400, x1_chr, [0x7EF6, 0], restore);
}

function ram_dump(d, size, unused)
{
    cpu_write(d, 0x7EF7, 0xCA, 0x7EF8, 0x69, 0x7EF9, 0x84);
    ram_read_write(d, 0x6000, size < 0x1400 ? size : 0x1400);
    cpu_write(d, 0x7EF7, 0, 0x7EF8, 0, 0x7EF9, 0);
}

dofile(getstackinfos(1).src.slice(0, -"82.nut".len()) + "family/sizes.nut", true);
board_limits("Taito X1-017", {PRG = [0x2000, 0x20000], CHR = [0x400, 0x40000], RAM = [0x1400, 0x1400]});
