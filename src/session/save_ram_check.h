// What a save read from a cartridge says about the save RAM behind it. A board without save RAM
// leaves $6000-$7FFF to whatever the data bus floats to, which no low address line changes.
#pragma once

#include <cstddef>
#include <cstdint>

#include <QString>
#include <QStringList>

struct CartridgeJob;

// True when every 256-byte page of the bytes holds one value: pull-ups ($FF), pull-downs ($00)
// and open bus (the high byte of the address, $60-$7F) all read so, and a save RAM only when the
// game cleared it to one value. Empty bytes prove nothing.
bool saveRamLooksAbsent(const uint8_t* bytes, size_t size);

// The line after ">Success!" of a save read whose bytes look so.
QString absentSaveRamWarning();

// Whether a save-RAM job looks at the save RAM it reads, or, before a write, at the one it is about
// to overwrite (and then writes nothing when it looks absent). prepareJob turns it on for both.
void setSaveRamCheck(CartridgeJob& job, bool checked);
