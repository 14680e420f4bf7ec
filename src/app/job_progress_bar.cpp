#include "app/job_progress_bar.h"

#include "session/erase_wait_text.h"

void JobProgressBar::showProgress(int value, int maximum)
{
    quietBusy_ = false;
    setMinimum(0);
    setMaximum(maximum);
    setValue(value);
}

void JobProgressBar::showBusy()
{
    quietBusy_ = true;
    setRange(0, 0);
}

QString JobProgressBar::text() const
{
    if (quietBusy_)
        return {};
    if (minimum() == 0 && isEraseWait(maximum()))
        return eraseWaitText(value());
    return QProgressBar::text();
}
