// CHR of MMC2 and MMC4: two 4 KB windows, each with an FD and an FE bank register ($B000/$C000 for
// $0000, $D000/$E000 for $1000); the PPU's own fetches of tiles $FD and $FE flip between them,
// and so do the dump's reads. Loading both registers of a window with the same bank makes the
// latches harmless.

// The switched PRG bank of window bytes at $8000; the banks behind it are fixed, so the last one is
// read with them, 32 KB at once. $A000 powers on as 0.
function mmc2_cpu_dump(d, size, window)
{
    local banks = size / window;
    local fixed = 0x8000 / window - 1;
    if (banks <= fixed) {
        cpu_read(d, 0x10000 - size, size);
        return;
    }
    for (local bank = 0; bank + fixed < banks; bank += 1) {
        cpu_write(d, 0xA000, bank);
        cpu_read(d, 0x8000, bank + fixed + 1 == banks ? 0x8000 : window);
    }
    cpu_write(d, 0xA000, 0);
}

// Both windows at once: 8 KB for four writes.
function ppu_dump(d, size, probe)
{
    if (size <= 0x1000) {
        cpu_write(d, 0xB000, 0, 0xC000, 0);
        ppu_read(d, 0x0000, size);
        return;
    }
    for (local bank = 0; bank < size / 0x1000; bank += 2) {
        cpu_write(d, 0xB000, bank, 0xC000, bank, 0xD000, bank + 1, 0xE000, bank + 1);
        ppu_read(d, 0x0000, 0x2000);
    }
    cpu_write(d, 0xB000, 0, 0xC000, 0, 0xD000, 0, 0xE000, 0);
}
