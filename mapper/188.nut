// Karaoke Studio: the latch at $8000-$FFFF selects the 16 KB bank at $8000 in bits 0-3; bit 4 set
// takes it from the cartridge's own 128 KB ROM, clear from the expansion slot. An image larger than
// 128 KB carries the expansion ROM after the own ROM. CHR is RAM.

function cpu_dump(d, size, probe)
{
    local own = size < 0x20000 ? size : 0x20000;
    for (local bank = 0; bank < own / 0x4000; bank += 1) {
        cpu_write(d, 0x8000, 0x10 | bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    for (local bank = 0; bank < (size - own) / 0x4000; bank += 1) {
        cpu_write(d, 0x8000, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    cpu_write(d, 0x8000, 0);
}
