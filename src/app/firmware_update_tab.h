// The "Update" tab: a button, a log and a progress bar over the update worker.
#pragma once

#include <QString>
#include <QWidget>

class Console;
class QHBoxLayout;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class UpdateThread;

class FirmwareUpdateTab : public QWidget {
    Q_OBJECT

public:
    explicit FirmwareUpdateTab(QWidget* parent = nullptr);
    ~FirmwareUpdateTab() override;

    Console* log;
    QProgressBar* progressBar;
    QPushButton* updateButton;
    QVBoxLayout* buttonLayout;
    QVBoxLayout* logLayout;
    QHBoxLayout* progressLayout;
    QVBoxLayout* pageLayout;
    UpdateThread* worker;

public slots:
    void push_update();
    void info(QString text);
    void setEnabledButtons(bool stan);
    void setProgress(int ile, int max);
    void print_error(int err);
};
