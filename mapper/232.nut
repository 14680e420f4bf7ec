// Camerica Quattro (BF9096): $8000-$BFFF bits 3-4 select a 64 KB block, $C000-$FFFF bits 0-1 the
// 16 KB bank of it at $8000; $C000 shows the block's last bank. CHR is RAM; 256 KB at most. As on
// mapper 71, each value goes where the ROM holds it, the bank in $C000-$DFFF (A0 of a write to
// $E000-$FFFF sets the lockout defeat's stun latch), the block in $8000-$BFFF as it stands.
dofile(getstackinfos(1).src.slice(0, -"232.nut".len()) + "family/sizes.nut", true);
dofile(getstackinfos(1).src.slice(0, -"232.nut".len()) + "family/bus_conflict.nut", true);

// Three settings a block: banks 0 and 1 alone, bank 2 with the fixed bank 3 behind it. A new block
// and its bank 0 go in one command; a 0 needs no search.
function cpu_dump(d, size, probe)
{
    for (local block = 0; block < size / 0x10000; block += 1) {
        local at = latch_address(d, 0x8000, 0x4000, block << 3, "PRG block " + block);
        cpu_write(d, at, block << 3, 0xC000, 0);
        cpu_read(d, 0x8000, 0x4000);
        for (local bank = 1; bank < 3; bank += 1) {
            latch_write(d, 0xC000, 0x2000, bank, "PRG bank " + (block * 4 + bank));
            cpu_read(d, 0x8000, bank == 2 ? 0x8000 : 0x4000);
        }
    }
    cpu_write(d, 0x8000, 0, 0xC000, 0);
}

board_limits("Camerica Quattro", {PRG = [0x10000, 0x40000]});
