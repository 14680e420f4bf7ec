// One run of cartovex-cli against the reader: the settings the request gives, the worker, and the
// steps every command takes the way the window takes them (identify, prepare, run the job, end
// it). Lines go to stdout as the window's console shows them.
#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

#include "cli/request.h"
#include "cli/two_pass_dump.h"
#include "jobs/famicom_thread.h"
#include "session/identification.h"
#include "session/job_settings.h"

namespace cli {

// Console lines go to stdout; the separator of the window's console has no place here.
void say(const QString& text);
void say(const QStringList& lines);

class JobRun {
public:
    explicit JobRun(const Request& request);

    const Request& request() const { return request_; }
    JobSettings& settings() { return settings_; }
    FamicomThread& worker() { return worker_; }
    // Every pass of a dump in passes fills its share of one progress bar.
    void setPasses(const PassProgress& passes) { passes_ = passes; }

    // Identifies the cartridge and prints what "Info" shows.
    Identification identify();
    // The exit status an identification ends a command with.
    static int statusFor(IdentifyOutcome outcome);
    // Identifies the cartridge and takes the settings "Info" would put into the settings box,
    // under the options given on the command line. false, with the exit status, when the
    // cartridge is not known.
    bool takeDatabaseSettings(int* status);

    // Prepares the worker for operation on fileName; -1 to go on, else the exit status.
    int prepare(JobOperation operation, const QString& fileName);
    // Runs the prepared job, with its start lines when announce; 1 for success, 0 for failure.
    int runJob(bool announce);
    // Runs the prepared job with its start and end lines; the exit status.
    int finishJob();

private:
    const Request& request_;
    JobSettings settings_;
    QString scriptsFolder_;
    PassProgress passes_;
    FamicomThread worker_;
};

} // namespace cli
