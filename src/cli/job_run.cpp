#include "cli/job_run.h"

#include <cstdio>
#include <unistd.h>

#include <QDir>
#include <QEventLoop>

#include "cli/progress_report.h"
#include "cli/text_contexts.h"
#include "session/identification_run.h"
#include "session/job_preparation.h"
#include "session/outcome_lines.h"
#include "session/settings_tables.h"

namespace cli {

void say(const QString& text)
{
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

void say(const QStringList& lines)
{
    for (const QString& line : lines)
        say(line);
}

JobRun::JobRun(const Request& request) : request_(request), settings_(startSettings())
{
    scriptsFolder_ = request.scriptsFolder.isEmpty() ? shippedScriptsFolder()
                                                     : QDir(request.scriptsFolder).absolutePath();
    if (request.mapper)
        settings_.mapper = *request.mapper;
    if (request.mirroring)
        settings_.mirroring = *request.mirroring;
    if (request.prgSize)
        settings_.prgSize = *request.prgSize;
    if (request.chrSize)
        settings_.chrSize = *request.chrSize;
    if (request.ramSize)
        settings_.ramSize = *request.ramSize;
    settings_.oldAdapter = request.oldAdapter;
    settings_.nes2Header = request.nes2Header;
}

Identification JobRun::identify()
{
    // Watched as in the window: a reader that stopped answering is reported, not waited for.
    auto* run = new IdentificationRun(settings_.oldAdapter, ReaderChoice::Afresh);
    SearchOptions search;
    search.scriptsFolder = scriptsFolder_;
    search.readOnly = request_.readOnly;
    search.lowWritesAllowed = request_.lowWrites;
    run->searchByReading(search);
    run->runWatched();
    const Identification found = run->result();
    // A run given up is still in its read: its thread goes with the program.
    if (!run->givenUp())
        delete run;
    say(identificationLines(found));
    return found;
}

int JobRun::statusFor(IdentifyOutcome outcome)
{
    switch (outcome) {
    case IdentifyOutcome::NoDevice:
        return kNoReader;
    case IdentifyOutcome::Disconnected:
    case IdentifyOutcome::Busy:
    case IdentifyOutcome::LockFailed:
    case IdentifyOutcome::InitFailed:
    case IdentifyOutcome::ReadFailed:
    case IdentifyOutcome::Unstable:
    case IdentifyOutcome::Cancelled:
    case IdentifyOutcome::NoAnswer:
    case IdentifyOutcome::SaveRamChanged:
        return kJobFailed;
    case IdentifyOutcome::Blank:
    case IdentifyOutcome::Unknown:
    case IdentifyOutcome::Known:
        break;
    }
    return kSuccess;
}

bool JobRun::takeDatabaseSettings(int* status)
{
    const Identification found = identify();
    if (found.outcome != IdentifyOutcome::Known) {
        *status = statusFor(found.outcome);
        if (*status == kSuccess) {
            say(CommandLineTexts::tr("The cartridge is not in the database: give its settings with --mapper, "
                                     "--prg, --chr (and --mirroring, --ram)."));
            *status = kUsageError;
        }
        return false;
    }
    GivenSettings given;
    given.mapper = request_.mapper.has_value();
    given.mirroring = request_.mirroring.has_value();
    given.prgSize = request_.prgSize.has_value();
    given.chrSize = request_.chrSize.has_value();
    given.ramSize = request_.ramSize.has_value();
    takeCartridgeSettings(found, &settings_, given);
    say(CommandLineTexts::tr("Using the database's settings: mapper %1, PRG %2, CHR %3, mirroring %4, RAM %5.")
            .arg(settings_.mapper)
            .arg(sizeText(settings_.prgSize), sizeText(settings_.chrSize), mirroringText(settings_.mirroring),
                 sizeText(settings_.ramSize)));
    return true;
}

int JobRun::prepare(JobOperation operation, const QString& fileName)
{
    const Preparation prepared = prepareJob(worker_, operation, fileName, settings_, scriptsFolder_);
    say(prepared.lines);
    switch (prepared.stop) {
    case PrepareStop::Ready:
        return -1;
    case PrepareStop::NoReader:
        return kNoReader;
    case PrepareStop::NoFile:
        return kUsageError;
    case PrepareStop::NoScript:
    case PrepareStop::FileRefused:
    case PrepareStop::ReaderRefused:
        break;
    }
    return kJobFailed;
}

int JobRun::runJob(bool announce)
{
    if (announce)
        say(jobStartMessage(static_cast<JobOperation>(worker_.operation), worker_.fileName));
    ProgressReport progress(stderr, isatty(STDERR_FILENO) != 0);
    QEventLoop loop;
    int result = 0;
    // The worker's signals arrive queued, in order; error is the last one.
    QObject::connect(&worker_, &FamicomThread::log, &loop, [&progress](const QString& line) {
        progress.finish();
        say(line);
    });
    QObject::connect(&worker_, &FamicomThread::set_progress, &loop, [this, &progress](int value, int max) {
        progress.update(passes_.done(value, max), passes_.total(max));
    });
    QObject::connect(&worker_, &FamicomThread::error, &loop, [&](int err) {
        result = err;
        loop.quit();
    });
    worker_.start();
    loop.exec();
    worker_.wait();
    progress.finish();
    QObject::disconnect(&worker_, nullptr, &loop, nullptr);
    return result;
}

int JobRun::finishJob()
{
    const int result = runJob(true);
    say(jobEndLines(endJob(worker_, result)));
    return result ? kSuccess : kJobFailed;
}

} // namespace cli
