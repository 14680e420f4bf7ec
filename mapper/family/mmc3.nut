// MMC3 and the boards built on it. $8000 (even) selects a bank register and the modes, $8001
// (odd) loads it: R0/R1 are 2 KB CHR banks at $0000/$0800, R2-R5 1 KB CHR banks at $1000-$1C00,
// R6/R7 8 KB PRG banks at $8000/$A000; $C000 and $E000 hold the second-last and last banks.
// $A001 bit 7 enables the work RAM, bit 6 write-protects it.

// Each entry point puts back only the registers it moved: R6/R7 power on as banks 0 and 1, R0/R1
// as 0 and 2, with PRG and CHR modes 0 (which every bank select written here keeps).
function mmc3_prg(d, r6, r7)
{
    cpu_write(d, 0x8000, 6, 0x8001, r6, 0x8000, 7, 0x8001, r7);
}

function mmc3_chr(d, r0, r1)
{
    cpu_write(d, 0x8000, 0, 0x8001, r0, 0x8000, 1, 0x8001, r1);
}

// R6/R7 move 16 KB at $8000; the last pair is read with the two fixed banks behind it, 32 KB at once.
// A board of 16 KB or less shows all of it in its fixed banks.
function cpu_dump(d, size, probe)
{
    if (size < 0x8000) {
        cpu_read(d, 0x10000 - size, size);
        return;
    }
    for (local bank = 0; bank < size / 0x2000; bank += 2) {
        mmc3_prg(d, bank, bank + 1);
        local last = bank + 4 == size / 0x2000;
        cpu_read(d, 0x8000, last ? 0x8000 : 0x4000);
        if (last)
            break;
    }
    mmc3_prg(d, 0, 1);
}

// R0/R1 move 4 KB at $0000 for four writes; R2-R5 as well would show 8 KB for twelve writes,
// which the reader takes longer over.
function ppu_dump(d, size, probe)
{
    for (local offset = 0; offset < size; offset += 0x1000) {
        mmc3_chr(d, offset / 0x400, offset / 0x400 + 2);
        ppu_read(d, 0x0000, size - offset < 0x1000 ? size - offset : 0x1000);
    }
    mmc3_chr(d, 0, 2);
}

function ram_dump(d, size, unused)
{
    cpu_write(d, 0xA001, 0x80);
    ram_read_write(d, 0x6000, size);
    cpu_write(d, 0xA001, 0x00);
}
