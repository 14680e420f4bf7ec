#include "app/program_folder.h"

#include <QCoreApplication>

namespace {
QString& overriddenFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    const QString& folder = overriddenFolder();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void setProgramFolderForTesting(const QString& folder)
{
    overriddenFolder() = folder;
}
