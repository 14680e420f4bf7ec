// The main tab's progress bar. During a flash erase it is busy and says how long the erase has
// taken; busy for any other wait (Info), it shows no text at all.
#pragma once

#include <QProgressBar>

class JobProgressBar : public QProgressBar {
    Q_OBJECT

public:
    using QProgressBar::QProgressBar;

    // A job's progress as its worker reports it; a range of 0..0 is an erase wait whose value
    // counts the seconds.
    void showProgress(int value, int maximum);
    // Busy with no measure and nothing to say.
    void showBusy();

    QString text() const override;

private:
    bool quietBusy_ = false;
};
