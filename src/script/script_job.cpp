#include "script/script_job.h"

#include <QCoreApplication>

namespace script {

void ScriptJob::scriptStoppedOnCancel()
{
    log(QCoreApplication::translate("FamicomThread", "The job was cancelled; the script was stopped."));
}

} // namespace script
