// What the system says of a file a job is to read, asked without reading it.
#pragma once

#include <cstdint>

#include <QString>

struct InputFacts {
    bool exists = false;
    // A FIFO or a device would hang the job, or feed it without end.
    bool regular = false;
    int64_t size = 0;
    bool readable = false;
};

InputFacts inputFacts(const QString& path);
