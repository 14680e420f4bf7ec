// The NINA-like multicart: bits 3-5 of the $4100 register are the PRG bank, bits 0-2 the CHR bank
// with its bit 3 in bit 6; bit 7 (mirroring) stays 0.
function latch(prg, chr)
{
    return (prg << 3) | (chr & 7) | ((chr & 8) << 3);
}
dofile(getstackinfos(1).src.slice(0, -"113.nut".len()) + "family/nina_latch.nut", true);
