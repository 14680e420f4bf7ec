// Action 52 / Cheetahmen II: a write to $8000-$FFFF latches its address and two data bits. A11-A12
// pick one of the 512 KB PRG chips, which Action 52 fills as 0, 1 and 3 (2 is empty), A6-A10 the
// 16 KB bank in it, A5 clear keeps 32 KB mode (the pair of banks at $8000); A0-A3 are the CHR bank's
// bits 2-5 and D0-D1 its bits 0-1. So up to 1536 KB of PRG and 512 KB of CHR; no bus conflicts.
// Writing $00 to $8000 puts back the power-on state.
dofile(getstackinfos(1).src.slice(0, -"228.nut".len()) + "family/sizes.nut", true);

function cpu_dump(d, size, probe)
{
    for (local offset = 0; offset < size; offset += 0x8000) {
        local chip = offset / 0x80000;
        local page = (offset % 0x80000) / 0x4000;
        cpu_write(d, 0x8000 | ((chip == 2 ? 3 : chip) << 11) | (page << 6), 0);
        cpu_read(d, 0x8000, 0x8000);
    }
    cpu_write(d, 0x8000, 0);
}

function ppu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x2000; bank += 1) {
        cpu_write(d, 0x8000 | (bank >> 2), bank & 3);
        ppu_read(d, 0x0000, 0x2000);
    }
    cpu_write(d, 0x8000, 0);
}

board_limits("Action 52", {PRG = [0x8000, 0x180000], CHR = [0x2000, 0x80000]});
