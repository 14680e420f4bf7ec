#include "session/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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
    if (!folder.isEmpty())
        return folder;
    // Beside the program first, where a build or an unpacked copy keeps them; then where an
    // installed program's data lies, relative to its own folder.
    const QString beside = QCoreApplication::applicationDirPath();
    if (QFileInfo(beside + QStringLiteral("/mapper")).isDir())
        return beside;
    const QString installed = QDir::cleanPath(beside + QStringLiteral("/" CARTOVEX_DATA_FROM_PROGRAMS));
    if (QFileInfo(installed + QStringLiteral("/mapper")).isDir())
        return installed;
    return beside;
}

void setProgramFolderForTesting(const QString& folder)
{
    overriddenFolder() = folder;
}
