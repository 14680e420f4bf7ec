#include "jobs/result_file.h"

#include <cstdio>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

bool saveResultFile(const QString& fileName, const uint8_t* data, int32_t length)
{
    // The temporary file lies beside the target, so that the rename never crosses file systems.
    QTemporaryFile part(fileName + QStringLiteral(".XXXXXX"));
    if (!part.open())
        return false;
    if (length > 0 && part.write(reinterpret_cast<const char*>(data), length) != length)
        return false;
    if (!part.flush())
        return false;
    // A temporary file is private to its owner; a result file gets the target's permissions, or
    // those of an ordinary new file.
    const QFileInfo target(fileName);
    part.setPermissions(target.exists() ? target.permissions()
                                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                              QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    part.close();
    // rename() replaces the target in one step: an earlier file stays whole until the new one is.
    if (std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(fileName).constData()) != 0)
        return false;
    part.setAutoRemove(false);
    return true;
}
