#include "jobs/result_file.h"

#include <QCoreApplication>

#include "jobs/printable_path.h"
#include "jobs/result_replace.h"
#include "jobs/result_target.h"
#include "jobs/text_contexts.h"

bool saveResultFile(const QString& fileName, const uint8_t* data, int32_t length, QString* reason)
{
    // Judged afresh: the target may have changed while the job ran.
    const ResultTarget target(fileName);
    if (!target.problem().isEmpty()) {
        if (reason)
            *reason = target.problem();
        return false;
    }
    QString why;
    const Replacement outcome = replaceTarget(target, data, length > 0 ? static_cast<size_t>(length) : 0, &why);
    if (outcome == Replacement::Done)
        return true;
    if (!reason)
        return false;
    const QString shown = printablePath(fileName);
    // Until the folder is on disk the rename may be lost; the file is in place, but not surely
    // kept, so the job does not call it a success.
    if (outcome == Replacement::NotDurable)
        *reason = FamicomThreadTexts::tr("%1 was written, but its folder could not be synced: %2.").arg(shown, why);
    else if (target.exists())
        *reason = FamicomThreadTexts::tr("%1 cannot be written (%2); the earlier file is kept.").arg(shown, why);
    else
        *reason = FamicomThreadTexts::tr("%1 cannot be written: %2.").arg(shown, why);
    return false;
}
