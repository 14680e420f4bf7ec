// Konami VRC7. $8000 and its second register the 8 KB PRG banks at $8000 and $A000, $9000 the one at
// $C000 (the last bank is fixed at $E000), $A000-$D000 and their second registers the 1 KB CHR banks,
// $E000 bit 7 the work RAM enable. The second register of each pair answers on A4 on one board and
// on A3 on the other.

dofile(getstackinfos(1).src.slice(0, -"85.nut".len()) + "family/windows.nut", true);

// A pair of registers at group (an even and an odd bank): the odd one at $x008 and $x010, where one
// board or the other decodes it and the other takes it for the even register, then the even one
// at $x000, which both decode alike.
function vrc7_pair(pairs, group, even)
{
    pairs.extend([group | 0x08, even + 1, group | 0x10, even + 1, group, even]);
}

function cpu_dump(d, size, probe)
{
    windows_prg_dump(d, size, 3, function(pairs, b) {
        vrc7_pair(pairs, 0x8000, b);
        pairs.extend([0x9000, b + 2]);
    }, [], [0x8008, 0, 0x8010, 0, 0x8000, 0, 0x9000, 0]);
}

function ppu_dump(d, size, probe)
{
    local restore = [];
    foreach (group in [0xA000, 0xB000, 0xC000, 0xD000])
        restore.extend([group | 0x08, 0, group | 0x10, 0, group, 0]);
    windows_chr_dump(d, size, 0x2000, 0x400, function(pairs, kb) {
        foreach (i, group in [0xA000, 0xB000, 0xC000, 0xD000])
            vrc7_pair(pairs, group, kb + 2 * i);
    }, [], restore);
}

function ram_dump(d, size, unused)
{
    cpu_write(d, 0xE000, 0x80);
    ram_read_write(d, 0x6000, size);
    cpu_write(d, 0xE000, 0);
}

dofile(getstackinfos(1).src.slice(0, -"85.nut".len()) + "family/sizes.nut", true);
board_limits("VRC7", {PRG = [0x2000, 0x80000], CHR = [0x400, 0x40000], RAM = [0x2000, 0x2000]});
