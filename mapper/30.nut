// UNROM 512 (mapper 30): dumps on either wiring, flashes the self-flashable one.
//
// A latch at $C000-$FFFF (at $8000-$FFFF, with bus conflicts, on a board built without the flash
// wiring): bits 0-4 select the 16 KB PRG bank at $8000-$BFFF, bits 5-6 the 8 KB CHR
// RAM bank, bit 7 the one-screen page; the last PRG bank is fixed at $C000. CHR is RAM, so there is
// no ppu_dump, ppu_erase or ppu_flash, and no save RAM (saves live in the flash itself).
//
// Writes to $8000-$BFFF reach the 39SF0x0-class flash at the selected bank. The chip decodes its
// command addresses $5555 and $2AAA from A0-A14, so $5555 is bank 1 + $1555 (CPU $9555) and $2AAA is
// bank 0 + $2AAA (CPU $AAAA). The chip holds 128, 256 or 512 KB and says which in its software ID.
// The fixed bank is the chip's last, which the latch cannot move, so a smaller image is programmed
// over and over until it fills the chip: its last bank lands there, and every bank number the game
// writes finds the bank it shows on its own board. Every erase starts with the reset command ($F0),
// so a job that stopped in the middle of a command does not leave the chip waiting for the rest of it.
dofile(getstackinfos(1).src.slice(0, -"30.nut".len()) + "family/sizes.nut", true);
dofile(getstackinfos(1).src.slice(0, -"30.nut".len()) + "family/bus_conflict.nut", true);

const BANK = 0x4000;
const LATCH = 0xC000;
const UNLOCK1 = 0x9555;
const UNLOCK1_BANK = 1;
const UNLOCK2 = 0xAAAA;
const UNLOCK2_BANK = 0;

// A board built without the flash wiring has bus conflicts: each bank number is written where the
// fixed bank holds it, which the flash wiring takes as well. The last switched bank is read with
// the fixed one behind it, 32 KB at once.
function cpu_dump(d, size, probe)
{
    require_size("UNROM 512", "PRG", size, BANK, 0x80000);
    local banks = size / BANK;
    if (banks == 1) {
        cpu_read(d, 0xC000, BANK);
        return;
    }
    for (local bank = 0; bank + 1 < banks; bank += 1) {
        latch_write(d, LATCH, BANK, bank, "PRG bank " + bank);
        cpu_read(d, 0x8000, bank + 2 == banks ? 2 * BANK : BANK);
    }
    cpu_write(d, LATCH, 0);  // power-on state: bank 0, CHR bank 0
}

// The chip's size from its software ID: 0xBF, then 0xB5, 0xB6 or 0xB7 for 128, 256 or 512 KB. Any
// other chip is taken for the largest the board has; a smaller one ignores the bank bits it lacks
// and sees the same image again, so only an image too large for it goes unnoticed.
function chip_size(d)
{
    cpu_write(d, LATCH, 0, 0x8000, 0xF0);
    cpu_write(d, LATCH, UNLOCK1_BANK, UNLOCK1, 0xAA, LATCH, UNLOCK2_BANK, UNLOCK2, 0x55,
              LATCH, UNLOCK1_BANK, UNLOCK1, 0x90, LATCH, 0);
    local size = null;
    if (cpu_find(d, 0x8000, 1, 0xBF) == 0x8000)
        foreach (id in [[0xB5, 0x20000], [0xB6, 0x40000], [0xB7, 0x80000]])
            if (cpu_find(d, 0x8001, 1, id[0]) == 0x8001)
                size = id[1];
    cpu_write(d, 0x8000, 0xF0);  // back to reading the array
    if (size == null) {
        print("The flash chip did not give a known software ID; it is taken for 512 KB.");
        size = 0x80000;
    }
    return size;
}

// The image's size must be a power of two, for its banks to repeat evenly through the chip, and no
// larger than the chip. Checked before the erase, so a refused image leaves the chip as it was.
function require_image(d, size)
{
    require_size("UNROM 512", "PRG", size, BANK, 0x80000);
    if ((size & (size - 1)) != 0)
        throw "UNROM 512 cannot hold " + size_text(size) + " of PRG (16 KB, 32 KB, 64 KB ... 512 KB)";
    local chip = chip_size(d);
    if (size > chip)
        throw "The flash chip holds " + size_text(chip) + ", less than the image's " + size_text(size) + " of PRG";
    return chip;
}

function cpu_erase(d, size, unused)
{
    require_image(d, size);
    // Reset, then chip erase: AA 55 80 AA 55 10, each cycle with its bank latched first. At most eight
    // pairs go in one call. The host then polls $E000 until the chip reads erased.
    cpu_write(d, LATCH, 0, 0x8000, 0xF0);
    cpu_write(d, LATCH, UNLOCK1_BANK, UNLOCK1, 0xAA, LATCH, UNLOCK2_BANK, UNLOCK2, 0x55,
              LATCH, UNLOCK1_BANK, UNLOCK1, 0x80, LATCH, UNLOCK1_BANK, UNLOCK1, 0xAA);
    cpu_write(d, LATCH, UNLOCK2_BANK, UNLOCK2, 0x55, LATCH, UNLOCK1_BANK, UNLOCK1, 0x10);
}

function cpu_flash(d, size, unused)
{
    local banks = size / BANK;
    local chipBanks = require_image(d, size) / BANK;
    // The reader latches the bank before each program cycle: unlock1's, unlock2's, then the data's.
    // The copies come first; the last one, which ends in the fixed bank, is the image in order.
    for (local bank = 0; bank < chipBanks; bank += 1) {
        flash_configure(d, UNLOCK1, UNLOCK2, LATCH, UNLOCK1_BANK | (UNLOCK2_BANK << 5) | (bank << 10));
        if (bank < chipBanks - banks)
            prg_flash(d, 0x8000, BANK, bank % banks * BANK);
        else
            prg_flash(d, 0x8000, BANK);
    }
    cpu_write(d, LATCH, 0);
}
