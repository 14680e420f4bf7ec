// MMC1 (SxROM). Registers are loaded through a serial port: five writes to $8000-$FFFF, bit 0
// first; the address of the fifth write picks the register ($8000 control, $A000 CHR bank 0,
// $C000 CHR bank 1, $E000 PRG bank). A write with bit 7 set clears the port and sets PRG mode 3.
//
// Wirings: with 512 KB PRG (SUROM, SXROM) bit 4 of CHR bank 0 selects the 256 KB half; with
// 16 KB work RAM (SOROM) bit 3, with 32 KB (SXROM) bits 2-3 select the 8 KB RAM bank; on SNROM
// bit 4 of CHR bank 0 must be 0 for the RAM to answer. Bit 4 of the PRG bank is the RAM disable.

function mmc1_load(d, address, value)
{
    cpu_write(d, address, value, address, value >> 1, address, value >> 2, address, value >> 3,
              address, value >> 4);
}

// The power-on view: PRG mode 3 with bank 0 at $8000, CHR bank 0, and the work RAM disabled (PRG
// register bit 4) so that nothing written while the cartridge changes hands reaches the save.
function mmc1_power_on(d)
{
    cpu_write(d, 0x8000, 0x80);
    mmc1_load(d, 0x8000, 0x0C);
    mmc1_load(d, 0xA000, 0x00);
    mmc1_load(d, 0xC000, 0x00);
    mmc1_load(d, 0xE000, 0x10);
}

dofile(getstackinfos(1).src.slice(0, -"1.nut".len()) + "family/writes.nut", true);

function mmc1_serial(pairs, address, value)
{
    for (local bit = 0; bit < 5; bit += 1)
        pairs.extend([address, value >> bit]);
}

// Whether cpu_dump left the control register known (8 KB CHR mode): a 16 KB board reads its PRG
// in the power-on mode and writes nothing.
mmc1_control_known <- false;

// 32 KB PRG mode (control $00): one PRG register load per 32 KB. The reset first clears a serial
// load left half done, and the reset at the end brings PRG mode 3 back (control $0C).
function cpu_dump(d, size, probe)
{
    if (size <= 0x4000) {
        cpu_read(d, 0xC000, size);  // the last bank, fixed in mode 3
        return;
    }
    local pairs = [0x8000, 0x80];
    mmc1_serial(pairs, 0x8000, 0x00);
    local half = 0;
    for (local bank = 0; bank < size / 0x8000; bank += 1) {
        if (bank >> 3 != half) {  // the 256 KB half of a 512 KB board: CHR bank 0 bit 4
            half = bank >> 3;
            mmc1_serial(pairs, 0xA000, half << 4);
        }
        mmc1_serial(pairs, 0xE000, 0x10 | ((bank << 1) & 0x0E));
        send_writes(d, pairs);
        pairs = [];
        cpu_read(d, 0x8000, 0x8000);
    }
    pairs = [0x8000, 0x80];
    mmc1_serial(pairs, 0xE000, 0x10);
    if (half != 0)
        mmc1_serial(pairs, 0xA000, 0);
    send_writes(d, pairs);
    mmc1_control_known = true;
}

// 8 KB CHR mode, as the control register powers on: one CHR bank 0 load per 8 KB.
function ppu_dump(d, size, probe)
{
    if (size <= 0x2000) {
        ppu_read(d, 0x0000, size);
        return;
    }
    local pairs = [];
    if (!mmc1_control_known) {
        pairs.extend([0x8000, 0x80]);
        mmc1_serial(pairs, 0x8000, 0x0C);
    }
    for (local bank = 0; bank < size / 0x1000; bank += 2) {
        mmc1_serial(pairs, 0xA000, bank);
        send_writes(d, pairs);
        pairs = [];
        ppu_read(d, 0x0000, 0x2000);
    }
    mmc1_serial(pairs, 0xA000, 0);
    send_writes(d, pairs);
}

function ram_dump(d, size, unused)
{
    cpu_write(d, 0x8000, 0x80);
    mmc1_load(d, 0x8000, 0x0C);
    mmc1_load(d, 0xE000, 0x00);  // RAM enabled
    local banks = size > 0x2000 ? size / 0x2000 : 1;
    for (local bank = 0; bank < banks; bank += 1) {
        local select = size == 0x8000 ? bank << 2 : size == 0x4000 ? bank << 3 : 0;
        mmc1_load(d, 0xA000, select);
        ram_read_write(d, 0x6000, size < 0x2000 ? size : 0x2000);
    }
    mmc1_power_on(d);
}

dofile(getstackinfos(1).src.slice(0, -"1.nut".len()) + "family/sizes.nut", true);
board_limits("MMC1", {PRG = [0x4000, 0x80000], CHR = [0x1000, 0x20000], RAM = [0x2000, 0x8000]});
