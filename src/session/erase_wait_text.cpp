#include "session/erase_wait_text.h"

#include <QCoreApplication>

QString eraseWaitText(int seconds)
{
    return QCoreApplication::translate("EraseWait", "Erasing... %1 s").arg(seconds);
}
