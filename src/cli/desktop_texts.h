// The main tab's words for the events the command line shares with it, translated in the main
// tab's context so that one translation serves both programs.
#pragma once

#include <QString>
#include <QStringList>

#include "app/identification.h"
#include "app/job_setup.h"
#include "jobs/cartridge_job.h"

namespace cli {

// What "Info" writes into the console for the result, without the separator.
QStringList identificationLines(const Identification& result);
QString probeMessage(ProbeOutcome outcome);
QStringList missingScriptLines(const QString& scriptPath);
QString imageCheckMessage(ImageCheck check);
// The caption a job starts with, then the file on the next line.
QString jobStartMessage(JobOperation operation, const QString& fileName);
// ">Success!" or ">Operation failure."
QString jobEndMessage(int err);
QString ramSizeMissingMessage();
// "Title: ", "Description: ", "Publisher: ", "Year: "
QString label(const char* text);

} // namespace cli
