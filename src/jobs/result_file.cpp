#include "jobs/result_file.h"

#include <QSaveFile>

bool saveResultFile(const QString& fileName, const uint8_t* data, int32_t length)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (length > 0 && file.write(reinterpret_cast<const char*>(data), length) != length) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
