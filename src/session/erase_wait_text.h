// What both shells show while a flash job waits for its chip to erase. The job reports that wait
// as progress with a maximum of 0, its value the whole seconds waited.
#pragma once

#include <cstdint>

#include <QString>

// Whether a progress report (value, max) is the erase wait.
inline bool isEraseWait(int64_t max)
{
    return max == 0;
}

// "Erasing... 12 s"
QString eraseWaitText(int seconds);
