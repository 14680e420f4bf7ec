#include "session/job_preparation.h"

#include <QFileInfo>

#include "jobs/job_files.h"
#include "session/outcome_lines.h"
#include "session/program_folder.h"
#include "session/save_ram_check.h"

QString shippedScriptsFolder()
{
    return programFolder() + QStringLiteral("/mapper");
}

QString scriptPathIn(const QString& scriptsFolder, int32_t mapper)
{
    return scriptsFolder + QLatin1Char('/') + QString::number(mapper) + QStringLiteral(".nut");
}

Preparation prepareJob(CartridgeJob& job, JobOperation operation, const QString& fileName,
                       const JobSettings& settings, const QString& scriptsFolder)
{
    const QString scriptPath = scriptPathIn(scriptsFolder, settings.mapper);
    if (!QFileInfo::exists(scriptPath))
        return {PrepareStop::NoScript, missingScriptLines(scriptPath)};
    if (fileName.isEmpty())
        return {PrepareStop::NoFile, {}};
    // Judged before the device is touched: a dump must not end in a file it cannot write.
    const QString problem = jobFileProblem(operation, fileName);
    if (!problem.isEmpty())
        return {PrepareStop::FileRefused, {problem}};

    fillJob(job, settings, fileName, scriptPath);
    setSaveRamCheck(job, true);
    uint32_t probeCrc = 0;
    IdentifyOutcome failure = IdentifyOutcome::NoDevice;
    if (!probeCartridge(settings.oldAdapter, &probeCrc, &failure))
        return {failure == IdentifyOutcome::NoDevice ? PrepareStop::NoReader : PrepareStop::ReaderRefused,
                readerFailureLines(failure)};
    job.probeCrc = probeCrc;
    job.operation = code(operation);
    return {};
}

QStringList flashImageProblem(const QString& file, int32_t* mapper)
{
    // A FIFO would hang the header read; a giant would be allocated whole.
    const QString problem = jobFileProblem(JobOperation::FlashRom, file);
    if (!problem.isEmpty())
        return {problem};
    return imageCheckLines(checkImageHeader(file, mapper));
}
