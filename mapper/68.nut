// Sunsoft-4: the Sunsoft-3's banks, with $F000 bit 4 the work RAM enable. The nametable registers
// ($C000-$E000) are left alone: they do not change the pattern tables.
SUNSOFT_A11 <- 0;
dofile(getstackinfos(1).src.slice(0, -"68.nut".len()) + "family/sunsoft34.nut", true);

function ram_dump(d, size, unused)
{
    cpu_write(d, 0xF000, 0x10);
    ram_read_write(d, 0x6000, size);
    cpu_write(d, 0xF000, 0);
}

dofile(getstackinfos(1).src.slice(0, -"68.nut".len()) + "family/sizes.nut", true);
board_limits("Sunsoft-4", {PRG = [0x4000, 0x40000], CHR = [0x800, 0x40000], RAM = [0x2000, 0x2000]});
