// Namco 108 and its boards. $8000 selects a bank register (bits 0-2), $8001 loads it: R0/R1 2 KB CHR
// banks at $0000/$0800 (given in 1 KB units, bit 0 ignored), R2-R5 1 KB CHR banks at $1000-$1C00,
// R6/R7 8 KB PRG banks at $8000/$A000; the last two PRG banks are fixed. How the CHR registers
// reach the ROM differs by board: a board wired otherwise than plainly redefines namco108_ppu_dump
// after loading this file.

function namco108_set(d, register, value)
{
    cpu_write(d, 0x8000, register, 0x8001, value);
}

function namco108_power_on(d)
{
    cpu_write(d, 0x8000, 0, 0x8001, 0, 0x8000, 1, 0x8001, 2, 0x8000, 2, 0x8001, 4, 0x8000, 3, 0x8001, 5);
    cpu_write(d, 0x8000, 4, 0x8001, 6, 0x8000, 5, 0x8001, 7, 0x8000, 6, 0x8001, 0, 0x8000, 7, 0x8001, 1);
    cpu_write(d, 0x8000, 0);
}

// The four 1 KB registers R2-R5, loaded with first, first + 1, ...
function namco108_r2_to_r5(d, first)
{
    cpu_write(d, 0x8000, 2, 0x8001, first, 0x8000, 3, 0x8001, first + 1,
              0x8000, 4, 0x8001, first + 2, 0x8000, 5, 0x8001, first + 3);
}

function cpu_dump(d, size, probe)
{
    for (local bank = 0; bank < size / 0x2000; bank += 1) {
        namco108_set(d, 6, bank);
        cpu_read(d, 0x8000, 0x2000);
    }
    namco108_power_on(d);
}

function ppu_dump(d, size, probe)
{
    namco108_ppu_dump(d, size);
    namco108_power_on(d);
}

// The plain wiring: R2-R5 reach every 1 KB of the CHR ROM through $1000-$1FFF.
function namco108_ppu_dump(d, size)
{
    for (local bank = 0; bank < size / 0x400; bank += 4) {
        namco108_r2_to_r5(d, bank);
        ppu_read(d, 0x1000, 0x1000);
    }
}
