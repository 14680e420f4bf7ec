// Namco 163, 175 and 340: eight 1 KB CHR banks at $8000-$B800 (one register per $800), 8 KB PRG
// banks at $E000 ($8000), $E800 ($A000) and $F000 ($C000); the last bank is fixed. Set by the
// mapper script: NAMCO_CHR_MODE, what $E800 holds during the CHR dump (on the 163 its bits 6-7 make
// CHR values $E0 and up select ROM instead of nametable RAM), and NAMCO_RAM_ENABLE, the register
// and the value that open the work RAM; the register's 0 closes it.

dofile(getstackinfos(1).src.slice(0, -"namco163.nut".len()) + "windows.nut", true);

function cpu_dump(d, size, probe)
{
    windows_prg_dump(d, size, 3, function(pairs, b) { pairs.extend([0xE000, b, 0xE800, b + 1, 0xF000, b + 2]); },
                     [], [0xE000, 0, 0xE800, 0, 0xF000, 0]);
}

function ppu_dump(d, size, probe)
{
    local restore = [];
    for (local slot = 0; slot < 8; slot += 1)
        restore.extend([0x8000 + slot * 0x800, 0]);
    restore.extend([0xE800, 0]);
    windows_chr_dump(d, size, 0x2000, 0x400, function(pairs, kb) {
        for (local slot = 0; slot < 8; slot += 1)
            pairs.extend([0x8000 + slot * 0x800, kb + slot]);
    }, [0xE800, NAMCO_CHR_MODE], restore);
}

function ram_dump(d, size, unused)
{
    cpu_write(d, NAMCO_RAM_ENABLE[0], NAMCO_RAM_ENABLE[1]);
    ram_read_write(d, 0x6000, size);
    cpu_write(d, NAMCO_RAM_ENABLE[0], 0);
}
