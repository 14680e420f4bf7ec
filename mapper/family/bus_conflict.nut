// Writes for boards with bus conflicts: their ROM stays on the data bus while the CPU writes to
// $8000-$FFFF, so the latch receives the written value ANDed with the ROM byte at the written
// address. latch_write puts each value where the ROM already holds it, looking in a region of the
// current CPU view that the write cannot change: the fixed bank, or the whole view on boards that
// switch all of it at once. A 0 needs no search: ANDing cannot set a bit.

function hex4(n)
{
    local digits = "0123456789ABCDEF";
    local text = "$";
    for (local shift = 12; shift >= 0; shift -= 4)
        text += digits[(n >> shift) & 15].tochar();
    return text;
}

// The first address in first .. first + length - 1 that holds value, or -1. Small values turn up
// early in nearly every program, so the first 2 KB are searched alone before the rest.
function latch_find(d, first, length, value)
{
    local head = length < 0x800 ? length : 0x800;
    local at = cpu_find(d, first, head, value);
    if (at < 0 && length > head)
        at = cpu_find(d, first + head, length - head, value);
    return at;
}

// Where to write value so that the latch receives it: an address in first .. first + length - 1
// that holds it. what names the bank for the warning ("PRG bank 5"). Without a matching byte the
// region's start is given anyway: the board may then select another bank, and the user is told so.
function latch_address(d, first, length, value, what)
{
    local at = value == 0 ? first : latch_find(d, first, length, value);
    if (at < 0) {
        print("Warning: no byte " + value + " in " + hex4(first) + "-" + hex4(first + length - 1) + " to select "
              + what + " through the bus conflict; this dump may be wrong.");
        at = first;
    }
    return at;
}

function latch_write(d, first, length, value, what)
{
    cpu_write(d, latch_address(d, first, length, value, what), value);
}
