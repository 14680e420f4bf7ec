// Jaleco SS88006. Bank numbers are written a nibble at a time, low nibble at the even register,
// high at the odd one: PRG banks at $8000/$8001 ($8000 window), CHR banks at $A000-$D003 (two
// banks per $1000 range). $9002 bit 0 enables the work RAM, bit 1 its writes.

dofile(getstackinfos(1).src.slice(0, -"18.nut".len()) + "family/windows.nut", true);

// Each bank register is a low and a high nibble.
function ss88006_pairs(pairs, registers, banks)
{
    foreach (i, register in registers)
        pairs.extend([register, banks[i] & 0x0F, register + 1, banks[i] >> 4]);
}

SS88006_PRG <- [0x8000, 0x8002, 0x9000];
SS88006_CHR <- [0xA000, 0xA002, 0xB000, 0xB002, 0xC000, 0xC002, 0xD000, 0xD002];

function cpu_dump(d, size, probe)
{
    local restore = [];
    ss88006_pairs(restore, SS88006_PRG, [0, 0, 0]);
    windows_prg_dump(d, size, 3, function(pairs, b) { ss88006_pairs(pairs, SS88006_PRG, [b, b + 1, b + 2]); }, [],
                     restore);
}

function ppu_dump(d, size, probe)
{
    local restore = [];
    ss88006_pairs(restore, SS88006_CHR, array(8, 0));
    windows_chr_dump(d, size, 0x2000, 0x400, function(pairs, kb) {
        ss88006_pairs(pairs, SS88006_CHR, [kb, kb + 1, kb + 2, kb + 3, kb + 4, kb + 5, kb + 6, kb + 7]);
    }, [], restore);
}

function ram_dump(d, size, unused)
{
    cpu_write(d, 0x9002, 0x03);
    ram_read_write(d, 0x6000, size);
    cpu_write(d, 0x9002, 0x00);
}

dofile(getstackinfos(1).src.slice(0, -"18.nut".len()) + "family/sizes.nut", true);
board_limits("Jaleco SS88006", {PRG = [0x2000, 0x80000], CHR = [0x400, 0x40000], RAM = [0x2000, 0x2000]});
