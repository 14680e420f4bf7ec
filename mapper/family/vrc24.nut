// Konami VRC2 and VRC4. Registers sit in $1000 ranges ($8000 PRG at $8000, $9000 mirroring and on
// VRC4 the PRG mode and RAM enable at register 2, $A000 PRG at $A000, $B000-$E000 CHR), and within
// each range the chip sees a register number 0-3 on two CPU address lines that differ by board.
// VRC_SELECT[n] is the address offset for register n that every wiring of this mapper number
// decodes as n. CHR banks are written as a low nibble (register 0 or 2) and a high one (1 or 3);
// VRC_CHR_SHIFT is 1 where the board ignores the low bit (VRC2a).

function vrc_write(d, range, register, value)
{
    cpu_write(d, range | VRC_SELECT[register], value);
}

function vrc_chr(d, slot, bank)
{
    local value = bank << VRC_CHR_SHIFT;
    local range = 0xB000 + (slot >> 1) * 0x1000;
    local low = (slot & 1) * 2;
    cpu_write(d, range | VRC_SELECT[low], value & 0x0F, range | VRC_SELECT[low + 1], value >> 4);
}

function vrc_power_on(d)
{
    vrc_write(d, 0x8000, 0, 0);
    vrc_write(d, 0xA000, 0, 0);
    vrc_write(d, 0x9000, 2, 0);
    for (local slot = 0; slot < 8; slot += 1)
        vrc_chr(d, slot, 0);
}

function cpu_dump(d, size, probe)
{
    vrc_write(d, 0x9000, 2, 0);  // VRC4: PRG mode 0, the $8000 register at $8000
    for (local bank = 0; bank < size / 0x2000; bank += 1) {
        vrc_write(d, 0x8000, 0, bank);
        cpu_read(d, 0x8000, 0x2000);
    }
    vrc_power_on(d);
}

function ppu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x400; bank += 8) {
        for (local slot = 0; slot < 8; slot += 1)
            vrc_chr(d, slot, bank + slot);
        ppu_read(d, 0x0000, 0x2000);
    }
    vrc_power_on(d);
}

function ram_dump(d, size, unused)
{
    vrc_write(d, 0x9000, 2, 1);  // VRC4: work RAM on; VRC2 boards keep theirs enabled
    ram_read_write(d, 0x6000, size);
    vrc_write(d, 0x9000, 2, 0);
}
