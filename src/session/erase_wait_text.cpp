#include "session/erase_wait_text.h"

#include <QCoreApplication>

namespace {

// What both shells say while a chip erases.
struct EraseWaitTexts {
    Q_DECLARE_TR_FUNCTIONS(EraseWait)
};

} // namespace

QString eraseWaitText(int seconds)
{
    return EraseWaitTexts::tr("Erasing... %1 s").arg(seconds);
}
