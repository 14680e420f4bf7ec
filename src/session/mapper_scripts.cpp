#include "session/mapper_scripts.h"

#include <QFileInfo>

#include "session/job_preparation.h"
#include "session/settings_tables.h"

std::vector<bool> mappersWithScripts(const QString& scriptsFolder)
{
    std::vector<bool> found(kLastMapper + 1, false);
    for (int32_t mapper = 0; mapper <= kLastMapper; ++mapper)
        found[static_cast<size_t>(mapper)] = QFileInfo(scriptPathIn(scriptsFolder, mapper)).isFile();
    return found;
}
