// Bandai LZ93D50 with 8 KB battery RAM and 512 KB PRG: CHR is RAM, and bit 0 of the registers
// $8000-$8003 drives PRG A18 instead (the 256 KB half; the fixed bank at $C000 follows it). $800D
// bit 5 enables the work RAM.

// The 256 KB half goes to all four CHR registers, and only when it changes; the last bank is read
// with the fixed one behind it.
function cpu_dump(d, size, probe)
{
    local banks = size / 0x4000;
    if (banks <= 1) {
        cpu_read(d, 0xC000, size);
        return;
    }
    local half = 0;
    for (local bank = 0; bank + 1 < banks; bank += 1) {
        if (bank == 0 || bank >> 4 != half) {
            half = bank >> 4;
            cpu_write(d, 0x8000, half, 0x8001, half, 0x8002, half, 0x8003, half, 0x8008, bank & 0x0F);
        } else {
            cpu_write(d, 0x8008, bank & 0x0F);
        }
        cpu_read(d, 0x8000, bank + 2 == banks ? 0x8000 : 0x4000);
    }
    if (half != 0)
        cpu_write(d, 0x8000, 0, 0x8001, 0, 0x8002, 0, 0x8003, 0, 0x8008, 0);
    else
        cpu_write(d, 0x8008, 0);
}

function ram_dump(d, size, unused)
{
    cpu_write(d, 0x800D, 0x20);
    ram_read_write(d, 0x6000, size);
    cpu_write(d, 0x800D, 0x00);
}

dofile(getstackinfos(1).src.slice(0, -"153.nut".len()) + "family/sizes.nut", true);
board_limits("Bandai LZ93D50 with RAM", {PRG = [0x4000, 0x80000], RAM = [0x2000, 0x2000]});
