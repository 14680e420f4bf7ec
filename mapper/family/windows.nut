// Dumps through windows of bank registers, at the fewest commands: each setting's writes gathered
// eight to a command, PRG windows grown to 32 KB with the fixed banks behind the last setting, and
// at the end only the registers that moved put back. The board script gives:
// - show(pairs, first), which appends the writes that put bank first, first + 1, ... into the
//   windows (8 KB PRG banks from $8000; for CHR, 1 KB units from PPU $0000);
// - setup, writes that go with the first setting (a mode), and restore, those that end the dump.
dofile(getstackinfos(1).src.slice(0, -"windows.nut".len()) + "writes.nut", true);

// PRG through slots 8 KB registers from $8000 up; the rest of $8000-$FFFF holds the last banks.
function windows_prg_dump(d, size, slots, show, setup, restore)
{
    local banks = size / 0x2000;
    local fixed = 4 - slots;
    if (banks <= fixed) {
        cpu_read(d, 0x10000 - size, size);
        return;
    }
    local switched = banks - fixed;
    local done = 0;
    local pairs = clone setup;
    while (done < switched) {
        local first = done;
        local last = first + slots >= switched;
        if (last)
            first = switched > slots ? switched - slots : 0;
        show(pairs, first);
        send_writes(d, pairs);
        pairs = [];
        local skip = done - first;
        local length = last ? (size < 0x8000 ? size : 0x8000) - skip * 0x2000 : slots * 0x2000;
        cpu_read(d, 0x8000 + skip * 0x2000, length);
        done = last ? switched : first + slots;
    }
    send_writes(d, restore);
}

// CHR through registers that show step bytes from PPU $0000 (8 KB at most); a memory no larger
// than one register's bank (bank bytes) reads the same whatever they hold.
function windows_chr_dump(d, size, step, bank, show, setup, restore)
{
    if (size <= bank) {
        ppu_read(d, 0x0000, size);
        return;
    }
    if (size < step)
        step = size;
    local pairs = clone setup;
    for (local offset = 0; offset < size; offset += step) {
        show(pairs, offset / 0x400);
        send_writes(d, pairs);
        pairs = [];
        ppu_read(d, 0x0000, step);
    }
    send_writes(d, restore);
}
