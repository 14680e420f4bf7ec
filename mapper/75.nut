// Konami VRC1. $8000, $A000 and $C000 hold the 8 KB PRG banks for $8000, $A000 and $C000 (the last
// bank is fixed at $E000); $E000 and $F000 the low four bits of the 4 KB CHR banks for $0000 and
// $1000, whose fifth bits sit in $9000 bits 1 and 2 (bit 0 is the mirroring).

dofile(getstackinfos(1).src.slice(0, -"75.nut".len()) + "family/windows.nut", true);

function cpu_dump(d, size, probe)
{
    windows_prg_dump(d, size, 3, function(pairs, b) { pairs.extend([0x8000, b, 0xA000, b + 1, 0xC000, b + 2]); },
                     [], [0x8000, 0, 0xA000, 0, 0xC000, 0]);
}

// Both 4 KB banks in one command: their low bits at $E000/$F000, their fifth bits in $9000.
function ppu_dump(d, size, probe)
{
    windows_chr_dump(d, size, 0x2000, 0x1000, function(pairs, kb) {
        local low = kb / 4;
        local high = low + 1;
        pairs.extend([0x9000, ((low >> 4) << 1) | ((high >> 4) << 2), 0xE000, low & 0x0F, 0xF000, high & 0x0F]);
    }, [], [0x9000, 0, 0xE000, 0, 0xF000, 0]);
}

dofile(getstackinfos(1).src.slice(0, -"75.nut".len()) + "family/sizes.nut", true);
board_limits("VRC1", {PRG = [0x2000, 0x20000], CHR = [0x1000, 0x20000]});
