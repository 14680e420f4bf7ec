/*
 * Logs one translated line when a cancelled job's script is stopped.
 */
#include "script/script_job.h"

#include "script/job_words.h"

namespace script {

void ScriptJob::scriptStoppedOnCancel()
{
    log(JobWords::tr("The job was cancelled; the script was stopped."));
}

} // namespace script
