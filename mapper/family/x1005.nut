// Taito X1-005: registers at $7EF0-$7EFF. $7EF0/$7EF1 2 KB CHR banks at $0000/$0800 (given in 1 KB
// units, bit 0 ignored), $7EF2-$7EF5 1 KB CHR banks at $1000-$1C00, $7EFA/$7EFC/$7EFE the 8 KB PRG
// banks at $8000/$A000/$C000 (the last bank is fixed). Its 128 bytes of battery RAM at $7F00 answer
// only while $7EF8 holds $A3.

dofile(getstackinfos(1).src.slice(0, -"x1005.nut".len()) + "windows.nut", true);

// Two 2 KB and four 1 KB CHR registers: 8 KB for six writes.
function x1_chr(pairs, kb)
{
    pairs.extend([0x7EF0, kb, 0x7EF1, kb + 2, 0x7EF2, kb + 4, 0x7EF3, kb + 5, 0x7EF4, kb + 6, 0x7EF5, kb + 7]);
}

function cpu_dump(d, size, probe)
{
    windows_prg_dump(d, size, 3, function(pairs, b) { pairs.extend([0x7EFA, b, 0x7EFC, b + 1, 0x7EFE, b + 2]); },
                     [], [0x7EFA, 0, 0x7EFC, 0, 0x7EFE, 0]);
}

function ppu_dump(d, size, probe)
{
    local restore = [0x7EF0, 0, 0x7EF1, 0, 0x7EF2, 0, 0x7EF3, 0, 0x7EF4, 0, 0x7EF5, 0];
    windows_chr_dump(d, size, 0x2000, 0x400, x1_chr, [], restore);
}

function ram_dump(d, size, unused)
{
    cpu_write(d, 0x7EF8, 0xA3);
    ram_read_write(d, 0x7F00, size < 0x80 ? size : 0x80);
    cpu_write(d, 0x7EF8, 0);
}
