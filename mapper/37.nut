// Super Mario Bros. + Tetris + Nintendo World Cup (PAL-ZZ): an MMC3 with an outer bank latch at
// $6000-$7FFF, which takes a write only while $A001 enables the work RAM for writes. Outer 0 shows
// PRG $00000-$0FFFF and CHR $00000-$1FFFF, 3 PRG $10000-$1FFFF, 4 PRG $20000-$3FFFF and CHR
// $20000-$3FFFF; the MMC3's banks count inside that block, its fixed banks are the block's last two.
// 256 KB of PRG, 128 or 256 KB of CHR; no work RAM. Power-on: outer 0, $A001 closed.
dofile(getstackinfos(1).src.slice(0, -"37.nut".len()) + "family/mmc3.nut", true);
dofile(getstackinfos(1).src.slice(0, -"37.nut".len()) + "family/sizes.nut", true);
dofile(getstackinfos(1).src.slice(0, -"37.nut".len()) + "family/writes.nut", true);
delete getroottable().ram_dump;

// [outer value, 8 KB banks] in image order.
PAL_ZZ_PRG <- [[0, 8], [3, 8], [4, 16]];

function pal_zz_outer(value)
{
    return [0xA001, 0x80, 0x6000, value, 0xA001, 0x00];
}

// Each block as MMC3 dumps a chip: R6/R7 16 KB at a time, the last pair with the fixed banks behind
// it. The outer value goes in the command of the block's first setting; the first block is the one
// the latch powers on with.
function cpu_dump(d, size, probe)
{
    foreach (block in PAL_ZZ_PRG) {
        local pairs = block[0] == 0 ? [] : pal_zz_outer(block[0]);
        for (local bank = 0; bank < block[1]; bank += 2) {
            pairs.extend([0x8000, 6, 0x8001, bank, 0x8000, 7, 0x8001, bank + 1]);
            send_writes(d, pairs);
            pairs = [];
            local last = bank + 4 == block[1];
            cpu_read(d, 0x8000, last ? 0x8000 : 0x4000);
            if (last)
                break;
        }
    }
    local restore = pal_zz_outer(0);
    restore.extend([0x8000, 6, 0x8001, 0, 0x8000, 7, 0x8001, 1]);
    send_writes(d, restore);
}

// 128 KB a half through R0/R1, 4 KB a setting; the second half behind outer 4.
function ppu_dump(d, size, probe)
{
    for (local offset = 0; offset < size; offset += 0x1000) {
        local pairs = offset == 0x20000 ? pal_zz_outer(4) : [];
        local bank = (offset % 0x20000) / 0x400;
        pairs.extend([0x8000, 0, 0x8001, bank, 0x8000, 1, 0x8001, bank + 2]);
        send_writes(d, pairs);
        ppu_read(d, 0x0000, 0x1000);
    }
    local pairs = size > 0x20000 ? pal_zz_outer(0) : [];
    pairs.extend([0x8000, 0, 0x8001, 0, 0x8000, 1, 0x8001, 2]);
    send_writes(d, pairs);
}

board_limits("PAL-ZZ", {PRG = [0x40000, 0x40000], CHR = [0x20000, 0x40000]});
