#include "app/settings_file.h"

QSettings::Format settingsFileFormat()
{
    return QSettings::NativeFormat;
}
