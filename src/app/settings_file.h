// Where the program keeps its own settings: a file in the user's configuration folder
// (~/.config/cartovex/cartovex.conf on Linux, %APPDATA%\cartovex\cartovex.ini on Windows, not the
// registry, so that it can be looked at, copied and removed like the learned rows beside it).
#pragma once

#include <QSettings>

QSettings::Format settingsFileFormat();
