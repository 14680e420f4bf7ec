#include "jobs/job_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>

#include "jobs/printable_path.h"
#include "jobs/result_target.h"

namespace {

QString inputFileProblem(const QString& path, int64_t largest)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (path.isEmpty())
        return QCoreApplication::translate("FamicomThread", "No file name was given.");
    if (::stat(name.constData(), &st) != 0)
        return QCoreApplication::translate("FamicomThread", "%1 does not exist.").arg(printablePath(path));
    // A FIFO or a device would hang the job, or feed it without end.
    if (!S_ISREG(st.st_mode))
        return QCoreApplication::translate("FamicomThread", "%1 is not a regular file.").arg(printablePath(path));
    if (st.st_size > largest)
        return QCoreApplication::translate("FamicomThread", "%1 is larger than any image or save a cartridge holds.")
            .arg(printablePath(path));
    if (::access(name.constData(), R_OK) != 0)
        return QCoreApplication::translate("FamicomThread", "%1 cannot be read.").arg(printablePath(path));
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
        failure = QCoreApplication::translate("FamicomThread", "Save file error.");
        break;
    case JobOperation::FlashRom:
        reason = inputFileProblem(path, kLargestImage);
        failure = QCoreApplication::translate("FamicomThread", "Load file failed.");
        break;
    case JobOperation::WriteRam:
        reason = inputFileProblem(path, kLargestSave);
        failure = QCoreApplication::translate("FamicomThread", "Load file failed.");
        break;
    }
    return reason.isEmpty() ? QString() : failure + QLatin1Char(' ') + reason;
}
