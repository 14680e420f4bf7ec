#include "session/mapper_scripts.h"

#include <QDir>

#include "session/settings_tables.h"

std::vector<bool> mappersWithScripts(const QString& scriptsFolder)
{
    std::vector<bool> found(kLastMapper + 1, false);
    // One listing of the folder when the window opens, not a look-up per mapper number. Links are
    // followed as a job's open follows them.
    const QStringList names = QDir(scriptsFolder).entryList({QStringLiteral("*.nut")}, QDir::Files);
    for (const QString& name : names) {
        bool number = false;
        const int mapper = name.chopped(4).toInt(&number);
        // Only the name a job composes counts: "07.nut" or "+7.nut" is no mapper's script.
        if (number && mapper >= 0 && mapper <= kLastMapper
            && name == QString::number(mapper) + QStringLiteral(".nut"))
            found[static_cast<size_t>(mapper)] = true;
    }
    return found;
}
