// MMC2 (PxROM): $A000 selects the 8 KB PRG bank at $8000; the last three banks are fixed.
dofile(getstackinfos(1).src.slice(0, -"9.nut".len()) + "family/mmc2.nut", true);

function cpu_dump(d, size, probe)
{
    mmc2_cpu_dump(d, size, 0x2000);
}

dofile(getstackinfos(1).src.slice(0, -"9.nut".len()) + "family/sizes.nut", true);
board_limits("MMC2", {PRG = [0x2000, 0x20000], CHR = [0x1000, 0x20000]});
