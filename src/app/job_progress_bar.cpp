#include "app/job_progress_bar.h"

#include "session/erase_wait_text.h"

QString JobProgressBar::text() const
{
    // Busy is the erase wait: its value counts the seconds.
    if (minimum() == 0 && isEraseWait(maximum()))
        return eraseWaitText(value());
    return QProgressBar::text();
}
