// Konami VRC2 and VRC4. Registers sit in $1000 ranges ($8000 PRG at $8000, $9000 mirroring and on
// VRC4 the PRG mode and RAM enable at register 2, $A000 PRG at $A000, $B000-$E000 CHR), and within
// each range the chip sees a register number 0-3 on two CPU address lines that differ by board.
// VRC_SELECT[n] is the address offset for register n that every wiring of this mapper number
// decodes as n. CHR banks are written as a low nibble (register 0 or 2) and a high one (1 or 3);
// VRC_CHR_SHIFT is 1 where the board ignores the low bit (VRC2a).

dofile(getstackinfos(1).src.slice(0, -"vrc24.nut".len()) + "writes.nut", true);

function vrc_write(d, range, register, value)
{
    cpu_write(d, range | VRC_SELECT[register], value);
}

// The two nibble writes of a CHR slot that differ from what the slot holds (null: not known).
function vrc_chr_pairs(pairs, held, slot, bank)
{
    local value = bank << VRC_CHR_SHIFT;
    local range = 0xB000 + (slot >> 1) * 0x1000;
    local low = (slot & 1) * 2;
    foreach (half, nibble in [value & 0x0F, value >> 4]) {
        if (held[slot * 2 + half] != nibble)
            pairs.extend([range | VRC_SELECT[low + half], nibble]);
        held[slot * 2 + half] = nibble;
    }
}

// PRG mode 0 (VRC4), then the $8000 and $A000 registers 16 KB at a time; the last pair is read with
// the second-last and last banks fixed behind it, 32 KB at once. Both registers power on as 0.
function cpu_dump(d, size, probe)
{
    local banks = size / 0x2000;
    if (banks <= 1) {
        cpu_read(d, 0xE000, size);
        return;
    }
    local pairs = [0x9000 | VRC_SELECT[2], 0];
    if (banks == 2) {
        send_writes(d, pairs);
        cpu_read(d, 0xC000, 0x4000);
        return;
    }
    for (local bank = 0; bank + 2 < banks; bank += 2) {
        pairs.extend([0x8000 | VRC_SELECT[0], bank, 0xA000 | VRC_SELECT[0], bank + 1]);
        send_writes(d, pairs);
        pairs = [];
        cpu_read(d, 0x8000, bank + 4 >= banks ? 0x8000 : 0x4000);
        if (bank + 4 >= banks)
            break;
    }
    send_writes(d, [0x8000 | VRC_SELECT[0], 0, 0xA000 | VRC_SELECT[0], 0]);
}

// Eight 1 KB slots show 8 KB; a slot's high nibble changes every other 8 KB, and is written only
// then. The slots power on as 0.
function ppu_dump(d, size, probe)
{
    if (size <= 0x400) {
        ppu_read(d, 0x0000, size);
        return;
    }
    local step = size < 0x2000 ? size : 0x2000;
    local slots = step / 0x400;
    local held = array(16, null);
    for (local offset = 0; offset < size; offset += step) {
        local pairs = [];
        for (local slot = 0; slot < slots; slot += 1)
            vrc_chr_pairs(pairs, held, slot, offset / 0x400 + slot);
        send_writes(d, pairs);
        ppu_read(d, 0x0000, step);
    }
    local pairs = [];
    held = array(16, null);
    for (local slot = 0; slot < slots; slot += 1)
        vrc_chr_pairs(pairs, held, slot, 0);
    send_writes(d, pairs);
}

function ram_dump(d, size, unused)
{
    vrc_write(d, 0x9000, 2, 1);  // VRC4: work RAM on; VRC2 boards keep theirs enabled
    ram_read_write(d, 0x6000, size);
    vrc_write(d, 0x9000, 2, 0);
}
