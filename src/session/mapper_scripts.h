// Which mapper numbers have a script in a scripts folder, by the same path a job takes.
#pragma once

#include <vector>

#include <QString>

// Entry n is true when scriptsFolder holds a file "<n>.nut" for mapper n, for n = 0 to
// kLastMapper. A name with a leading zero ("07.nut") is no mapper's script: no job would open it.
std::vector<bool> mappersWithScripts(const QString& scriptsFolder);
