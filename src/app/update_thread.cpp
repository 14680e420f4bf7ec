#include "app/update_thread.h"

UpdateThread::UpdateThread(QObject* parent) : QThread(parent) {}

void UpdateThread::run()
{
    emit log(tr("Update firmware successful."));
    emit set_progress(1, 1);
    emit error(1);
}
