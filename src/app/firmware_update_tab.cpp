#include "app/firmware_update_tab.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/console.h"
#include "app/update_thread.h"

FirmwareUpdateTab::FirmwareUpdateTab(QWidget* parent) : QWidget(parent)
{
    log = new Console(this);
    setUpConsole(log);
    progressBar = new QProgressBar(this);
    updateButton = new QPushButton(tr("Update Firmware"), this);

    buttonLayout = new QVBoxLayout;
    logLayout = new QVBoxLayout;
    progressLayout = new QHBoxLayout;
    pageLayout = new QVBoxLayout;
    buttonLayout->addWidget(updateButton);
    logLayout->addWidget(log);
    progressLayout->addWidget(progressBar);
    pageLayout->addLayout(buttonLayout);
    pageLayout->addLayout(logLayout);
    pageLayout->addLayout(progressLayout);
    setLayout(pageLayout);

    connect(updateButton, &QPushButton::clicked, this, &FirmwareUpdateTab::push_update);
    worker = new UpdateThread;
    connect(worker, &UpdateThread::set_progress, this, &FirmwareUpdateTab::setProgress);
    connect(worker, &UpdateThread::error, this, &FirmwareUpdateTab::print_error);
    connect(worker, &UpdateThread::log, this, &FirmwareUpdateTab::info);

    setProgress(0, 1);
    info(tr("Press \"Update Firmware\" to update firmware."));
}

FirmwareUpdateTab::~FirmwareUpdateTab()
{
    // The worker has no parent; its run is short, so the tab just lets it finish.
    worker->wait();
    delete worker;
}

void FirmwareUpdateTab::push_update()
{
    updateButton->setEnabled(false);
    // The previous update's thread may still be returning after its last signal.
    worker->wait();
    worker->start(QThread::NormalPriority);
    info(tr("Starting update firmware , pelase wait..."));
}

void FirmwareUpdateTab::info(QString text)
{
    appendToConsole(log, text);
}

void FirmwareUpdateTab::setEnabledButtons(bool stan)
{
    updateButton->setEnabled(stan);
}

void FirmwareUpdateTab::setProgress(int ile, int max)
{
    progressBar->setMinimum(0);
    progressBar->setMaximum(max);
    progressBar->setValue(ile);
}

void FirmwareUpdateTab::print_error(int err)
{
    if (err == 0)
        info(tr(">Operation failure."));
    else if (err == 1)
        info(tr(">Success!"));
    info(QString::fromLatin1(kSeparator));
    setProgress(0, 1);
    updateButton->setEnabled(true);
}
