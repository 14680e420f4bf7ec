// Fukutake Study Box: $4201 selects the 16 KB PRG bank at $8000, and $C000 holds bank 0, so bank 0 is
// read there without a write. CHR is RAM; 256 KB of PRG at most (four bank bits). Its 32 KB of
// work RAM has no battery: no save to move.
dofile(getstackinfos(1).src.slice(0, -"186.nut".len()) + "family/sizes.nut", true);

function cpu_dump(d, size, probe)
{
    cpu_read(d, 0xC000, 0x4000);
    for (local bank = 1; bank < size / 0x4000; bank += 1) {
        cpu_write(d, 0x4201, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    if (size > 0x4000)
        cpu_write(d, 0x4201, 0);
}

board_limits("Study Box", {PRG = [0x4000, 0x40000]});
