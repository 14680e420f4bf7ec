// The "FC" tab: the settings box, the job buttons, the log console and the progress bar.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "app/job_progress_bar.h"
#include "jobs/cartridge_job.h"

class Console;
class FamicomThread;
class IdentificationRun;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class Settings;

class MainTab : public QWidget {
    Q_OBJECT

public:
    explicit MainTab(QWidget* parent = nullptr);
    ~MainTab() override;

    // Fills the job record for a job on fileName; false when the job must not start (the reason,
    // if any, is in the console). Waits for a previous job's thread that is still returning.
    bool prepareJob(QString fileName, JobOperation operation);
    // Whether a job's worker, or "Info", is running now.
    bool jobRunning() const;
    // Cancels a running job or "Info" and waits for its thread, which stops at its next device
    // access; false when it did not stop in time, or an "Info" given up earlier is still stuck.
    bool stopJob();

    Settings* settings;
    Console* console;
    JobProgressBar* progressBar;
    QPushButton* cancelButton;
    QPushButton* infoButton;
    QPushButton* dumpButton;
    QPushButton* readRamButton;
    QPushButton* flashButton;
    QPushButton* writeRamButton;
    QVBoxLayout* buttonsLayout;
    QHBoxLayout* topLayout;
    QVBoxLayout* consoleLayout;
    QHBoxLayout* progressLayout;
    QVBoxLayout* mainLayout;
    FamicomThread* worker;

public slots:
    void push_info();
    void push_read_rom();
    void push_read_ram();
    void push_write_flash();
    void push_write_ram();
    void info(QString text);
    void setProgress(int ile, int max);
    void setEnabledButtons(bool stan);
    void print_error(int err);

private slots:
    // "Info" has its result, or was given up: its lines, the settings, then idle.
    void infoEnded();

private:
    // The common course once a handler has its file: prepare, go busy, start, say so. Unchecked,
    // a Write RAM job writes without looking at the cartridge's save RAM first.
    void startJob(const QString& fileName, JobOperation operation, bool checkSaveRam = true);
    // After a Write RAM job that found no save RAM and wrote nothing: asks, and writes on a yes.
    void offerUncheckedWrite();
    // "Read RAM" and "Write RAM" need a save-RAM size first.
    bool ramSizeChosen();
    void appendSeparator();

    // The "Info" now running, if any.
    IdentificationRun* infoRun = nullptr;
    // Runs given up in a read that never came back; each deletes itself should it ever end.
    QList<QPointer<IdentificationRun>> givenUpRuns;
};
