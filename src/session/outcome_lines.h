// The lines both shells show for what happens to a job: the window writes them into its console,
// the command line prints them. They are the main tab's texts, translated in its context.
#pragma once

#include <QString>
#include <QStringList>

#include "session/identification.h"
#include "session/job_end.h"
#include "session/preparation_steps.h"
#include "jobs/cartridge_job.h"

// What "Info" writes into the console for the result, without the separator.
QStringList identificationLines(const Identification& result);
// Why the reader could not be used, with what to do about it where that is not plain; nothing for
// the outcomes that reached the cartridge (Blank, Unknown, Known).
QStringList readerFailureLines(IdentifyOutcome outcome);
QStringList missingScriptLines(const QString& scriptPath);
QStringList imageCheckLines(ImageCheck check);
// The caption a job starts with, then the file on the next line.
QString jobStartMessage(JobOperation operation, const QString& fileName);
// ">Success!" or ">Operation failure."
QString jobEndMessage(int err);
// How a finished job ends: its end message, and for a dump that was saved whether it is a known
// good one and what "Info" learned from it, for a save read whether it looks like no save RAM.
QStringList jobEndLines(const JobEnd& end);
QStringList dumpVerdictLines(const JobEnd& end);
QString ramSizeMissingMessage();
