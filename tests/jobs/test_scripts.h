// The jobs tests' own mapper scripts (tests/jobs/scripts).
#pragma once

#include <QString>

inline QString scriptFile(const char* name)
{
    return QString::fromLatin1(CARTOVEX_TEST_SCRIPTS "/") + QLatin1String(name);
}
