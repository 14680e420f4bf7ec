// The main tab's progress bar. During a flash erase it is busy and says how long the erase has
// taken, where a plain bar shows no text at all while busy.
#pragma once

#include <QProgressBar>

class JobProgressBar : public QProgressBar {
    Q_OBJECT

public:
    using QProgressBar::QProgressBar;

    QString text() const override;
};
