#include "app/main_tab.h"

#include <cstdio>
#include <cstdlib>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/console.h"
#include "app/file_dialogs.h"
#include "app/job_progress_bar.h"
#include "app/settings.h"
#include "jobs/famicom_thread.h"
#include "session/identification.h"
#include "session/job_end.h"
#include "session/identification_run.h"
#include "session/job_preparation.h"
#include "session/outcome_lines.h"
#include "session/reader_watch.h"
#include "session/save_ram_check.h"
#include "session/settings_tables.h"

namespace {

// How long closing the window waits for a cancelled job.
constexpr int kJobStopWaitMs = 5000;

} // namespace

MainTab::MainTab(QWidget* parent) : QWidget(parent)
{
    settings = new Settings(this);
    console = new Console(this);
    setUpConsole(console);
    progressBar = new JobProgressBar(this);

    cancelButton = new QPushButton(tr("Cancel"), this);
    infoButton = new QPushButton(tr("Info"), this);
    dumpButton = new QPushButton(tr("Dump"), this);
    readRamButton = new QPushButton(tr("Read RAM"), this);
    flashButton = new QPushButton(tr("FLASH"), this);
    writeRamButton = new QPushButton(tr("Write RAM"), this);

    infoButton->setToolTip(tr("Show cartridge information!"));
    dumpButton->setToolTip(tr("Dump ROM from cartridge!"));
    readRamButton->setToolTip(tr("Read SRAM from cartridge!"));
    flashButton->setToolTip(tr("Flash ROM to a writeable cartridge!"));
    writeRamButton->setToolTip(tr("Write SRAM to cartridge!"));

    buttonsLayout = new QVBoxLayout;
    topLayout = new QHBoxLayout;
    consoleLayout = new QVBoxLayout;
    progressLayout = new QHBoxLayout;
    mainLayout = new QVBoxLayout;
    buttonsLayout->addWidget(infoButton);
    buttonsLayout->addWidget(dumpButton);
    buttonsLayout->addWidget(readRamButton);
    buttonsLayout->addWidget(flashButton);
    buttonsLayout->addWidget(writeRamButton);
    consoleLayout->addWidget(console);
    progressLayout->addWidget(progressBar);
    progressLayout->addWidget(cancelButton);
    topLayout->addWidget(settings);
    topLayout->addLayout(buttonsLayout);
    mainLayout->addLayout(topLayout);
    mainLayout->addLayout(consoleLayout);
    mainLayout->addLayout(progressLayout);
    setLayout(mainLayout);

    connect(infoButton, &QPushButton::clicked, this, &MainTab::push_info);
    connect(dumpButton, &QPushButton::clicked, this, &MainTab::push_read_rom);
    connect(readRamButton, &QPushButton::clicked, this, &MainTab::push_read_ram);
    connect(flashButton, &QPushButton::clicked, this, &MainTab::push_write_flash);
    connect(writeRamButton, &QPushButton::clicked, this, &MainTab::push_write_ram);

    worker = new FamicomThread;
    connect(worker, &FamicomThread::set_progress, this, &MainTab::setProgress);
    connect(worker, &FamicomThread::error, this, &MainTab::print_error);
    connect(worker, &FamicomThread::log, this, &MainTab::info);
    connect(cancelButton, &QPushButton::clicked, worker, &FamicomThread::canceled);

    setProgress(0, 1);
    setEnabledButtons(true);
    info(tr("Velkor Driver Series for FC/NES 3.0 started."));
    appendSeparator();

    // A reader plugged in or pulled out gets a line at once; "Info" still does the asking.
    auto* readerWatch = new ReaderWatch(this);
    connect(readerWatch, &ReaderWatch::readerAppeared, this, [this](const QString& letter, const QString& folder) {
        info(tr("Reader connected at %1 (%2).").arg(letter, folder));
    });
    connect(readerWatch, &ReaderWatch::readerGone, this, [this](const QString& letter, const QString& folder) {
        info(tr("Reader at %1 (%2) disconnected.").arg(letter, folder));
    });
}

MainTab::~MainTab()
{
    // The worker has no parent, and no thread may outlive its object.
    if (!stopJob()) {
        // A device read that never returns holds the worker; the program ends without it. The
        // result file is written only after the last device access, so none is left half-done.
        std::fprintf(stderr, "cartovex: the job did not stop within %d s; ending the program\n", kJobStopWaitMs / 1000);
        std::_Exit(1);
    }
    delete infoRun;
    for (const QPointer<IdentificationRun>& run : givenUpRuns)
        delete run.data();
    delete worker;
}

bool MainTab::jobRunning() const
{
    return worker->isRunning() || infoRun;
}

bool MainTab::stopJob()
{
    QElapsedTimer waited;
    waited.start();
    const auto timeLeft = [&waited] {
        return static_cast<unsigned long>(qMax<qint64>(0, kJobStopWaitMs - waited.elapsed()));
    };
    if (infoRun) {
        infoRun->cancel();
        if (!infoRun->wait(timeLeft()))
            return false;
    }
    for (const QPointer<IdentificationRun>& run : givenUpRuns) {
        if (run && !run->wait(timeLeft()))
            return false;
    }
    // A flag raised with no job running would be left standing.
    if (!worker->isRunning())
        return true;
    worker->canceled();
    return worker->wait(timeLeft());
}

void MainTab::push_info()
{
    if (infoRun)
        return;
    // After error() the previous job's run may still be on its way out; the reader is not ours yet.
    worker->wait();
    infoRun = new IdentificationRun(settings->oldAdapter, ReaderChoice::Afresh);
    SearchOptions search;
    search.scriptsFolder = shippedScriptsFolder();
    search.lowWritesAllowed = settings->lowWritesCheck->isChecked();
    infoRun->searchByReading(search);
    connect(infoRun, &IdentificationRun::ended, this, &MainTab::infoEnded);
    connect(infoRun, &IdentificationRun::trialProgress, this, &MainTab::setProgress);
    connect(cancelButton, &QPushButton::clicked, infoRun, &IdentificationRun::cancel);
    setEnabledButtons(false);
    progressBar->showBusy();
    infoRun->startWatched();
}

void MainTab::infoEnded()
{
    IdentificationRun* run = infoRun;
    infoRun = nullptr;
    disconnect(cancelButton, nullptr, run, nullptr);
    disconnect(run, &IdentificationRun::trialProgress, this, nullptr);
    // Writes below $8000 were allowed for the cartridge that was in the slot, not the next one.
    settings->lowWritesCheck->setChecked(false);
    if (run->givenUp()) {
        givenUpRuns.removeAll(nullptr);
        givenUpRuns.append(run);
        connect(run, &QThread::finished, run, &QObject::deleteLater);
    } else {
        run->deleteLater();
    }
    const Identification& found = run->result();
    for (const QString& line : identificationLines(found))
        info(line);
    if (identificationSetsSettings(found.outcome)) {
        JobSettings values = settings->values();
        takeCartridgeSettings(found, &values);
        settings->showValues(values);
        // Zero for a cartridge the database does not know, as before any "Info".
        settings->prgCrc = static_cast<int32_t>(found.info.prgCrc32);
    }
    appendSeparator();
    setProgress(0, 1);
    setEnabledButtons(true);
}

void MainTab::push_read_rom()
{
    const QString file = askFileName(FileDialogKind::Save, this, tr("Read ROM to..."), tr("FC/NES Rom (*.nes)"));
    startJob(file, JobOperation::DumpRom);
}

void MainTab::push_read_ram()
{
    if (!ramSizeChosen())
        return;
    const QString file = askFileName(FileDialogKind::Save, this, tr("Read SRAM to..."), tr("FC/NES Save (*.sav)"));
    startJob(file, JobOperation::ReadRam);
}

void MainTab::push_write_flash()
{
    const QString file =
        askFileName(FileDialogKind::Open, this, tr("Get ROM File."), tr("FC/NES ROM Files (*.nes)"));
    if (file.isEmpty())
        return;
    int32_t mapper = 0;
    const QStringList problem = flashImageProblem(file, &mapper);
    if (!problem.isEmpty()) {
        for (const QString& line : problem)
            info(line);
        appendSeparator();
        return;
    }
    // The image, not the user's earlier choice, names the mapper and so the script.
    settings->setMmcTypeNumber(mapper);
    startJob(file, JobOperation::FlashRom);
}

void MainTab::push_write_ram()
{
    if (!ramSizeChosen())
        return;
    const QString file =
        askFileName(FileDialogKind::Open, this, tr("Get Save File."), tr("FC/NES Save Files (*.sav)"));
    startJob(file, JobOperation::WriteRam);
}

bool MainTab::prepareJob(QString fileName, JobOperation operation)
{
    // After error() the previous run may still be on its way out; its record is not ours yet.
    worker->wait();
    const Preparation prepared =
        ::prepareJob(*worker, operation, fileName, settings->values(), shippedScriptsFolder());
    for (const QString& line : prepared.lines)
        info(line);
    // Every refusal that says something ends with a rule, so that the next one does not run into it.
    if (!prepared.lines.isEmpty())
        appendSeparator();
    return prepared.stop == PrepareStop::Ready;
}

void MainTab::startJob(const QString& fileName, JobOperation operation, bool checkSaveRam)
{
    if (!prepareJob(fileName, operation))
        return;
    if (!checkSaveRam)
        setSaveRamCheck(*worker, false);
    // A click on Cancel that raced the end of the previous job must not stop this one.
    worker->cancelRequested.store(0);
    // The previous job's bar may still stand at its 100 %.
    setProgress(0, 1);
    setEnabledButtons(false);
    worker->start(QThread::NormalPriority);
    info(jobStartMessage(operation, fileName));
}

void MainTab::offerUncheckedWrite()
{
    if (worker->operation != code(JobOperation::WriteRam) || !worker->result.saveRamAbsent)
        return;
    QMessageBox question(QMessageBox::Question, window()->windowTitle(),
                         tr("This cartridge may have no save RAM: it reads the way a cartridge without one does (one "
                            "value throughout, or open bus), though a cleared save reads so too. Write anyway?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::No);
    question.setEscapeButton(QMessageBox::No);
    if (question.exec() == QMessageBox::Yes) {
        const QString file = worker->fileName;  // the preparation writes the record afresh
        startJob(file, JobOperation::WriteRam, false);
    }
}

bool MainTab::ramSizeChosen()
{
    if (settings->ramSize != 0)
        return true;
    info(ramSizeMissingMessage());
    appendSeparator();
    return false;
}

void MainTab::appendSeparator()
{
    info(QString::fromLatin1(kSeparator));
}

void MainTab::info(QString text)
{
    appendToConsole(console, text);
}

void MainTab::setProgress(int ile, int max)
{
    progressBar->showProgress(ile, max);
}

void MainTab::setEnabledButtons(bool stan)
{
    infoButton->setEnabled(stan);
    dumpButton->setEnabled(stan);
    readRamButton->setEnabled(stan);
    flashButton->setEnabled(stan);
    writeRamButton->setEnabled(stan);
    cancelButton->setEnabled(!stan);
}

void MainTab::print_error(int err)
{
    // Whether a dump is a known good one comes before the rule that closes the job. Learning it
    // may read the cartridge again, so the worker must be out of run().
    worker->wait();
    for (const QString& line : jobEndLines(endJob(*worker, err)))
        info(line);
    appendSeparator();
    // A finished job leaves the bar full until the next one starts; any other end empties it.
    setProgress(err == 1 ? 1 : 0, 1);
    setEnabledButtons(true);
    // Once the console shows how the job ended: a write refused on a cartridge that looks as if it
    // has no save RAM may be made all the same.
    if (err == 0)
        offerUncheckedWrite();
}
