// UNROM wired the other way round: the first 16 KB bank is fixed at $8000 and writes to
// $8000-$FFFF select the bank at $C000. CHR is RAM.

function cpu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x4000; bank += 1) {
        cpu_write(d, 0x8000, bank);
        cpu_read(d, 0xC000, 0x4000);
    }
    cpu_write(d, 0x8000, 0);
}
