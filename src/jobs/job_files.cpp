#include "jobs/job_files.h"

#include <QCoreApplication>

#include "jobs/input_file.h"
#include "jobs/printable_path.h"
#include "jobs/result_target.h"
#include "jobs/text_contexts.h"

namespace {

QString inputFileProblem(const QString& path, int64_t largest)
{
    if (path.isEmpty())
        return FamicomThreadTexts::tr("No file name was given.");
    const InputFacts facts = inputFacts(path);
    if (!facts.exists)
        return FamicomThreadTexts::tr("%1 does not exist.").arg(printablePath(path));
    if (!facts.regular)
        return FamicomThreadTexts::tr("%1 is not a regular file.").arg(printablePath(path));
    if (facts.size > largest)
        return FamicomThreadTexts::tr("%1 is larger than any image or save a cartridge holds.")
            .arg(printablePath(path));
    if (!facts.readable)
        return FamicomThreadTexts::tr("%1 cannot be read.").arg(printablePath(path));
    return {};
}

} // namespace

QString resultFileProblem(const QString& path)
{
    return ResultTarget(path).problem();
}

QString jobFileProblem(JobOperation operation, const QString& path)
{
    QString reason;
    QString failure;
    switch (operation) {
    case JobOperation::DumpRom:
    case JobOperation::ReadRam:
        reason = resultFileProblem(path);
        failure = FamicomThreadTexts::tr("Save file error.");
        break;
    case JobOperation::FlashRom:
        reason = inputFileProblem(path, kLargestImage);
        failure = FamicomThreadTexts::tr("Load file failed.");
        break;
    case JobOperation::WriteRam:
        reason = inputFileProblem(path, kLargestSave);
        failure = FamicomThreadTexts::tr("Load file failed.");
        break;
    }
    return reason.isEmpty() ? QString() : failure + QLatin1Char(' ') + reason;
}
