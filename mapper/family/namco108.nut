// Namco 108 and its boards. $8000 selects a bank register (bits 0-2), $8001 loads it: R0/R1 2 KB CHR
// banks at $0000/$0800 (given in 1 KB units, bit 0 ignored), R2-R5 1 KB CHR banks at $1000-$1C00,
// R6/R7 8 KB PRG banks at $8000/$A000; the last two PRG banks are fixed. How the CHR registers
// reach the ROM differs by board: a board wired otherwise than plainly redefines namco108_ppu_dump
// after loading this file. Each entry point puts back only the registers it moved.
dofile(getstackinfos(1).src.slice(0, -"namco108.nut".len()) + "writes.nut", true);

NAMCO108_POWER_ON <- [0, 2, 4, 5, 6, 7, 0, 1];

// Loads registers first, first + 1, ... with values, in as few commands as they fit.
function namco108_load(d, first, values)
{
    local pairs = [];
    foreach (i, value in values)
        pairs.extend([0x8000, first + i, 0x8001, value]);
    send_writes(d, pairs);
}

function namco108_restore(d, first, count)
{
    namco108_load(d, first, NAMCO108_POWER_ON.slice(first, first + count));
}

// R6/R7 move 16 KB at $8000; the last pair is read with the two fixed banks behind it, 32 KB at once.
function cpu_dump(d, size, probe)
{
    if (size < 0x8000) {
        cpu_read(d, 0x10000 - size, size);
        return;
    }
    for (local bank = 0; bank < size / 0x2000; bank += 2) {
        namco108_load(d, 6, [bank, bank + 1]);
        local last = bank + 4 == size / 0x2000;
        cpu_read(d, 0x8000, last ? 0x8000 : 0x4000);
        if (last)
            break;
    }
    namco108_restore(d, 6, 2);
}

function ppu_dump(d, size, probe)
{
    namco108_ppu_dump(d, size);
}

// The plain wiring: R0/R1 reach every 2 KB of the CHR ROM through $0000-$0FFF, 4 KB for four
// writes (R2-R5 as well would show 8 KB for twelve, which the reader takes longer over).
function namco108_ppu_dump(d, size)
{
    for (local offset = 0; offset < size; offset += 0x1000) {
        namco108_load(d, 0, [offset / 0x400, offset / 0x400 + 2]);
        ppu_read(d, 0x0000, size - offset < 0x1000 ? size - offset : 0x1000);
    }
    namco108_restore(d, 0, 2);
}
