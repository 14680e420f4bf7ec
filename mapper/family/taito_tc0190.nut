// Taito TC0190 and TC0690: $8000 and $8001 the 8 KB PRG banks at $8000 and $A000, $8002 and $8003
// 2 KB CHR banks at $0000 and $0800, $A000-$A003 1 KB CHR banks at $1000-$1C00. The last two PRG
// banks are fixed. (On the TC0190 bit 6 of $8000 is the mirroring: the dump leaves it 0.)

dofile(getstackinfos(1).src.slice(0, -"taito_tc0190.nut".len()) + "windows.nut", true);

function tc0190_chr(pairs, kb)
{
    pairs.extend([0x8002, kb >> 1, 0x8003, (kb >> 1) + 1, 0xA000, kb + 4, 0xA001, kb + 5, 0xA002, kb + 6,
                  0xA003, kb + 7]);
}

function cpu_dump(d, size, probe)
{
    windows_prg_dump(d, size, 2, function(pairs, b) { pairs.extend([0x8000, b, 0x8001, b + 1]); }, [],
                     [0x8000, 0, 0x8001, 0]);
}

function ppu_dump(d, size, probe)
{
    local restore = [0x8002, 0, 0x8003, 0, 0xA000, 0, 0xA001, 0, 0xA002, 0, 0xA003, 0];
    windows_chr_dump(d, size, 0x2000, 0x400, tc0190_chr, [], restore);
}
