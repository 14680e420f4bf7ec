#include "app/settings_file.h"

QSettings::Format settingsFileFormat()
{
    // The native format there is the registry.
    return QSettings::IniFormat;
}
