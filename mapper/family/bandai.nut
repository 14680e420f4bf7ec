// Bandai FCG and LZ93D50: registers $x000-$x00F, 0-7 the 1 KB CHR banks, 8 the 16 KB PRG bank at
// $8000 (the last bank fixed at $C000). The FCG chips decode them at $6000-$7FFF, the LZ93D50 at
// $8000-$FFFF; BANDAI_BASES names the ranges the board may use, and every write goes to each.

function bandai_write(d, register, value)
{
    foreach (origin in BANDAI_BASES)
        cpu_write(d, origin + register, value);
}

function bandai_power_on(d)
{
    for (local register = 0; register <= 8; register += 1)
        bandai_write(d, register, 0);
}

function cpu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x4000; bank += 1) {
        bandai_write(d, 8, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    bandai_power_on(d);
}

function ppu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x400; bank += 8) {
        for (local slot = 0; slot < 8; slot += 1)
            bandai_write(d, slot, bank + slot);
        ppu_read(d, 0x0000, 0x2000);
    }
    bandai_power_on(d);
}

// The save of these boards is a serial EEPROM behind $x00D, not RAM at $6000: the save-RAM transfer
// cannot reach it, so refuse rather than write a file of bus noise.
function ram_dump(d, size, unused)
{
    throw "this board keeps its save in a serial EEPROM, which the save-RAM transfer cannot reach";
}
