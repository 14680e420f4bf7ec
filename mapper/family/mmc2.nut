// CHR of MMC2 and MMC4: two 4 KB windows, each with an FD and an FE bank register ($B000/$C000 for
// $0000, $D000/$E000 for $1000); the PPU's own fetches of tiles $FD and $FE flip between them,
// and so do the dump's reads. Loading both registers of a window with the same bank makes the
// latches harmless.

function mmc2_power_on(d)
{
    cpu_write(d, 0xA000, 0, 0xB000, 0, 0xC000, 0, 0xD000, 0, 0xE000, 0);
}

function ppu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x1000; bank += 1) {
        cpu_write(d, 0xB000, bank, 0xC000, bank);
        ppu_read(d, 0x0000, 0x1000);
    }
    mmc2_power_on(d);
}
