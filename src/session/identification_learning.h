// A cartridge found by reading is taught to "Info" as a verified dump teaches it: the next "Info"
// knows it from its key at once.
#pragma once

#include "session/identification.h"

// On the thread that owns the learned rows, once the search has ended. Says in found what came of it.
void learnFromIdentification(Identification* found);
