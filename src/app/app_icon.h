// The window icon, from the program's resources, in every size from 16 to 256 pixels.
#pragma once

#include <QIcon>

QIcon appIcon();
