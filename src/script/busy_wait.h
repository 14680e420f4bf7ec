// The wait between two erase polls.
#pragma once

namespace script {

constexpr int kMsPerDay = 86400000;

// Waits at least milliseconds by the local time of day and returns the time that passed. Sleeps
// in short steps: an erase can last minutes and must not burn a core meanwhile.
int busyWait(int milliseconds);

// Milliseconds from start to now, both in milliseconds since midnight; a wait that crosses
// midnight counts the day it crossed.
int elapsedMsOfDay(int startMs, int nowMs);

} // namespace script
