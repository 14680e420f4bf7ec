// Camerica / Codemasters BF9093 and BF9097 (Fire Hawk): $C000-$FFFF selects the 16 KB bank at
// $8000, the last bank is fixed at $C000; CHR is RAM. Up to 256 KB (four bank bits on the BF9093,
// three on the BF9097). Whether the ROM stays on the bus during the write is not documented, so each
// bank number goes where the fixed bank holds it; only $C000-$DFFF is searched, because A0 of a
// write to $E000-$FFFF also sets the lockout defeat's stun latch. The BF9097's one-screen page at
// $8000-$9FFF is never written.
dofile(getstackinfos(1).src.slice(0, -"71.nut".len()) + "family/sizes.nut", true);
dofile(getstackinfos(1).src.slice(0, -"71.nut".len()) + "family/bus_conflict.nut", true);

// The last switched bank is read with the fixed bank behind it, 32 KB at once.
function cpu_dump(d, size, probe)
{
    local banks = size / 0x4000;
    for (local bank = 0; bank < banks - 1; bank += 1) {
        latch_write(d, 0xC000, 0x2000, bank, "PRG bank " + bank);
        cpu_read(d, 0x8000, bank + 2 == banks ? 0x8000 : 0x4000);
    }
    cpu_write(d, 0xC000, 0);
}

board_limits("Camerica BF9093", {PRG = [0x10000, 0x40000]});
