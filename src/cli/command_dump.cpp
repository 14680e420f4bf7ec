#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "cli/commands.h"
#include "cli/job_run.h"
#include "jobs/job_files.h"
#include "jobs/result_file.h"
#include "jobs/text_contexts.h"
#include "session/outcome_lines.h"

namespace cli {
namespace {

// Every pass reads the whole cartridge into a file of its own; only reads that agree reach the
// user's file. Later passes keep the first preparation's probe, which saw the power-on banks.
int dumpInPasses(JobRun& run, const QString& file)
{
    const int passes = run.request().passes;
    FamicomThread& worker = run.worker();
    // The passes read into files of their own; the user's file is judged before the reader is used.
    const QString problem = jobFileProblem(JobOperation::DumpRom, file);
    if (!problem.isEmpty()) {
        say(problem);
        return kJobFailed;
    }
    QTemporaryDir folder;
    if (!folder.isValid()) {
        say(passFolderError());
        return kJobFailed;
    }
    std::vector<QByteArray> reads;
    PassProgress progress;
    progress.count = passes;
    for (int pass = 0; pass < passes; ++pass) {
        const QString passFile = folder.filePath(QStringLiteral("read%1.nes").arg(pass + 1));
        if (pass == 0) {
            const int status = run.prepare(JobOperation::DumpRom, passFile);
            if (status >= 0)
                return status;
            say(jobStartMessage(JobOperation::DumpRom, file));
        }
        worker.fileName = passFile;
        progress.index = pass;
        run.setPasses(progress);
        say(passCaption(pass, passes));
        const int ok = run.runJob(false);
        QFile read(passFile);
        if (!ok || !read.open(QIODevice::ReadOnly)) {
            say(jobEndMessage(0));
            return kJobFailed;
        }
        reads.push_back(read.readAll());
    }
    run.setPasses(PassProgress{});
    for (size_t pass = 1; pass < reads.size(); ++pass) {
        const PassComparison comparison = comparePasses(reads[0], reads[pass], worker.prgSize, worker.chrSize);
        if (!comparison.same()) {
            say(passDifferenceLines(comparison, worker.chrSize));
            say(jobEndMessage(0));
            return kJobFailed;
        }
    }
    QString reason;
    if (!saveResultFile(file, reinterpret_cast<const uint8_t*>(reads[0].constData()), reads[0].size(), &reason)) {
        say(FamicomThreadTexts::tr("Save file error.") + QLatin1Char(' ') + reason);
        say(jobEndMessage(0));
        return kJobFailed;
    }
    worker.fileName = file;
    say(jobEndLines(endJob(worker, 1)));
    return kSuccess;
}

} // namespace

int dumpCartridge(const Request& request)
{
    JobRun run(request);
    int status = kSuccess;
    if (!request.prgSize && !request.chrSize && !run.takeDatabaseSettings(&status))
        return status;
    const QString file = QFileInfo(request.file).absoluteFilePath();
    if (request.passes > 1)
        return dumpInPasses(run, file);
    if ((status = run.prepare(JobOperation::DumpRom, file)) >= 0)
        return status;
    return run.finishJob();
}

} // namespace cli
