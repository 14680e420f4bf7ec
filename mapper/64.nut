// Tengen RAMBO-1: MMC3's register pair with three 8 KB PRG registers (R6, R7 and RF at $8000, $A000,
// $C000; $E000 holds the last bank) and MMC3's CHR layout in its 2 KB mode. No work RAM; 256 KB of
// PRG and of CHR at most. The chip's registers are not cleared at power-on; a dump leaves them in
// order (R6-R7-RF banks 0-1-2, R0/R1 banks 0 and 2), as a game's start-up code expects nothing of them.
dofile(getstackinfos(1).src.slice(0, -"64.nut".len()) + "family/mmc3.nut", true);
dofile(getstackinfos(1).src.slice(0, -"64.nut".len()) + "family/windows.nut", true);
dofile(getstackinfos(1).src.slice(0, -"64.nut".len()) + "family/sizes.nut", true);
delete getroottable().ram_dump;

RAMBO_PRG_REGISTERS <- [6, 7, 15];

function rambo_prg(pairs, first)
{
    foreach (slot, register in RAMBO_PRG_REGISTERS)
        pairs.extend([0x8000, register, 0x8001, first + slot]);
}

// 24 KB a setting through three registers, the last one with the fixed bank behind it.
function cpu_dump(d, size, probe)
{
    local restore = [];
    rambo_prg(restore, 0);
    windows_prg_dump(d, size, 3, rambo_prg, [], restore);
}

board_limits("RAMBO-1", {PRG = [0x8000, 0x40000], CHR = [0x2000, 0x40000]});
