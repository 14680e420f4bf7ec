// MMC4 (FxROM): $A000 selects the 16 KB PRG bank at $8000; the last bank is fixed. The 8 KB work RAM
// at $6000 is always enabled.
dofile(getstackinfos(1).src.slice(0, -"10.nut".len()) + "family/mmc2.nut", true);

function cpu_dump(d, size, probe)
{
    mmc2_cpu_dump(d, size, 0x4000);
}

function ram_dump(d, size, unused)
{
    ram_read_write(d, 0x6000, size);
}

dofile(getstackinfos(1).src.slice(0, -"10.nut".len()) + "family/sizes.nut", true);
board_limits("MMC4", {PRG = [0x4000, 0x40000], CHR = [0x1000, 0x20000], RAM = [0x2000, 0x2000]});
