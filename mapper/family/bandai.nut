// Bandai FCG and LZ93D50: registers $x000-$x00F, 0-7 the 1 KB CHR banks, 8 the 16 KB PRG bank at
// $8000 (the last bank fixed at $C000). The FCG chips decode them at $6000-$7FFF, the LZ93D50 at
// $8000-$FFFF; BANDAI_BASES names the ranges the board may use, and every write goes to each.

dofile(getstackinfos(1).src.slice(0, -"bandai.nut".len()) + "writes.nut", true);

function bandai_pairs(pairs, register, value)
{
    foreach (origin in BANDAI_BASES)
        pairs.extend([origin + register, value]);
}

function bandai_send(d, registers, first)
{
    local pairs = [];
    for (local register = 0; register < registers.len(); register += 1)
        bandai_pairs(pairs, first + register, registers[register]);
    send_writes(d, pairs);
}

// The last bank is read with the fixed one behind it, 32 KB at once; PRG register 8 powers on as 0.
function cpu_dump(d, size, probe)
{
    local banks = size / 0x4000;
    if (banks <= 1) {
        cpu_read(d, 0xC000, size);
        return;
    }
    for (local bank = 0; bank + 1 < banks; bank += 1) {
        bandai_send(d, [bank], 8);
        cpu_read(d, 0x8000, bank + 2 == banks ? 0x8000 : 0x4000);
    }
    bandai_send(d, [0], 8);
}

// Eight 1 KB registers show 8 KB; they power on as 0.
function ppu_dump(d, size, probe)
{
    if (size <= 0x400) {
        ppu_read(d, 0x0000, size);
        return;
    }
    local step = size < 0x2000 ? size : 0x2000;
    local slots = step / 0x400;
    for (local offset = 0; offset < size; offset += step) {
        local registers = [];
        for (local slot = 0; slot < slots; slot += 1)
            registers.append(offset / 0x400 + slot);
        bandai_send(d, registers, 0);
        ppu_read(d, 0x0000, step);
    }
    local zeros = [];
    for (local slot = 0; slot < slots; slot += 1)
        zeros.append(0);
    bandai_send(d, zeros, 0);
}

// The save of these boards is a serial EEPROM behind $x00D, not RAM at $6000: the save-RAM transfer
// cannot reach it, so refuse rather than write a file of bus noise.
function ram_dump(d, size, unused)
{
    throw "this board keeps its save in a serial EEPROM, which the save-RAM transfer cannot reach";
}
