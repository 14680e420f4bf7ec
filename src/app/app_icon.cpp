#include "app/app_icon.h"

QIcon appIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/cartovex-%1.png").arg(size), QSize(size, size));
    return icon;
}
