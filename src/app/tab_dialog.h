// The main window: one tab widget with the "FC", "Update" and "About" pages.
#pragma once

#include <QDialog>
#include <QString>

class QTabWidget;

class TabDialog : public QDialog {
    Q_OBJECT

public:
    explicit TabDialog(QWidget* parent = nullptr);

    QTabWidget* tabWidget;

public slots:
    // Escape and closing the window both end here. During a job it asks first, and on a yes
    // cancels the job and waits for it to stop before the window goes.
    void reject() override;

private:
    bool closingDuringJobAgreed();
};

// "Dec 28 2019" from a compiler date such as "Dec 28 2019" or "Jan  5 2020" (the compiler pads
// a one-digit day with a blank, which the title does not show).
QString buildDateText(const char* compilerDate);
