// The system's side of saving a result: the new file written beside the target and put in its place.
#pragma once

#include <cstddef>
#include <cstdint>

#include <QString>

class ResultTarget;

enum class Replacement {
    Done,        // the new file is in place and on disk
    Failed,      // nothing changed: the earlier file, if any, is as it was
    NotDurable,  // the new file is in place, but the system could not say it is on disk
};

// Writes length bytes into a new file beside target, checking every write, makes it durable and
// renames it over the target; *error is the system's reason when the result is not Done.
Replacement replaceTarget(const ResultTarget& target, const uint8_t* data, size_t length, QString* error);
