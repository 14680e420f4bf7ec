// What a script run on a cartridge nobody has named may write: identification tries the scripts of
// boards the cartridge may not be. A register write at $8000-$FFFF on the wrong board is at worst a
// brief bus conflict, which games cause themselves; below $8000 sit work RAM, battery saves and
// $6000 latches, and a flash chip obeys only its unlock pair. So the guard drops every write below
// $8000 unless the user allowed them, and the write that would complete an unlock pair in any
// wiring the flash scripts use.
#pragma once

#include <cstdint>

namespace script {

class WriteGuard {
public:
    explicit WriteGuard(bool lowWritesAllowed = false) : lowAllowed_(lowWritesAllowed) {}

    // Keeps the pairs that are safe, in order, at the front of both arrays; returns how many.
    uint32_t keepSafe(int32_t* addresses, int32_t* values, uint32_t count);
    // Writes dropped so far.
    int32_t refused() const { return refused_; }
    bool lowWritesAllowed() const { return lowAllowed_; }

private:
    bool safe(int32_t address, int32_t value);

    bool lowAllowed_;
    // $AA went to an unlock-1 address: a $55 to an unlock-2 address would make it a pair.
    bool unlockOpened_ = false;
    int32_t refused_ = 0;
};

} // namespace script
