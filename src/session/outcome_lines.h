// The lines both shells show for what happens to a job: the window writes them into its console,
// the command line prints them. They are the main tab's texts, translated in its context.
#pragma once

#include <QString>
#include <QStringList>

#include "session/identification.h"
#include "session/job_setup.h"
#include "jobs/cartridge_job.h"

// What "Info" writes into the console for the result, without the separator.
QStringList identificationLines(const Identification& result);
QString probeMessage(ProbeOutcome outcome);
QStringList missingScriptLines(const QString& scriptPath);
QString imageCheckMessage(ImageCheck check);
// The caption a job starts with, then the file on the next line.
QString jobStartMessage(JobOperation operation, const QString& fileName);
// ">Success!" or ">Operation failure."
QString jobEndMessage(int err);
// How a finished job ends (err as the worker's error signal gives it): its end message, and for a
// dump that succeeded whether it is a known good one, for a save read whether it looks like no
// save RAM. The worker must be out of its run.
QStringList jobEndLines(const CartridgeJob& job, int err);
QString ramSizeMissingMessage();
