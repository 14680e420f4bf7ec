// MMC5 (ExROM). $5100 PRG mode (0: 32 KB from $5117; 3: four 8 KB windows from $5114-$5117, bit 7
// of each = ROM), $5101 CHR mode (0: 8 KB from $5127; 3: eight 1 KB banks from $5120-$5127), upper
// CHR bank bits latched from $5130 at each bank write, $5102 = 2 and $5103 = 1 allow RAM writes,
// $5113 picks the 8 KB RAM bank at $6000. On the 16 KB RAM board the two chips sit on bank bit 2,
// so its banks are 0 and 4.

// ROM (bit 7) in every PRG window, the last bank everywhere as $5117 powers on, and RAM writes locked.
function mmc5_power_on(d)
{
    cpu_write(d, 0x5100, 3, 0x5114, 0xFF, 0x5115, 0xFF, 0x5116, 0xFF, 0x5117, 0xFF, 0x5113, 0);
    cpu_write(d, 0x5130, 0, 0x5128, 0, 0x5129, 0, 0x512A, 0, 0x512B, 0, 0x5101, 0);
    cpu_write(d, 0x5120, 0, 0x5121, 0, 0x5122, 0, 0x5123, 0, 0x5124, 0, 0x5125, 0, 0x5126, 0, 0x5127, 0);
    cpu_write(d, 0x5102, 0, 0x5103, 0);
}

// PRG mode 0: $5117 shows 32 KB at $8000 (bank numbers in 8 KB units). Only $5100 and $5117 move,
// so only they go back: mode 3, and $5117 on the last bank as it powers on.
function cpu_dump(d, size, probe)
{
    local step = size < 0x8000 ? size : 0x8000;
    for (local offset = 0; offset < size; offset += step) {
        if (offset == 0)
            cpu_write(d, 0x5100, 0, 0x5117, 0);
        else
            cpu_write(d, 0x5117, offset / 0x2000);
        cpu_read(d, 0x8000, step);
    }
    cpu_write(d, 0x5100, 3, 0x5117, 0xFF);
}

// CHR mode 0: $5127 shows 8 KB (its number in 8 KB units), with the upper bits of $5130 cleared.
function ppu_dump(d, size, probe)
{
    local step = size < 0x2000 ? size : 0x2000;
    for (local offset = 0; offset < size; offset += step) {
        if (offset == 0)
            cpu_write(d, 0x5101, 0, 0x5130, 0, 0x5127, 0);
        else
            cpu_write(d, 0x5127, offset / 0x2000);
        ppu_read(d, 0x0000, step);
    }
    if (size > step)
        cpu_write(d, 0x5127, 0);
}

function ram_dump(d, size, unused)
{
    cpu_write(d, 0x5102, 2, 0x5103, 1);
    local banks = size > 0x2000 ? size / 0x2000 : 1;
    for (local bank = 0; bank < banks; bank += 1) {
        cpu_write(d, 0x5113, size == 0x4000 ? bank * 4 : bank);
        ram_read_write(d, 0x6000, size < 0x2000 ? size : 0x2000);
    }
    mmc5_power_on(d);
}

dofile(getstackinfos(1).src.slice(0, -"5.nut".len()) + "family/sizes.nut", true);
board_limits("MMC5", {PRG = [0x2000, 0x100000], CHR = [0x2000, 0x100000], RAM = [0x2000, 0x20000]});
