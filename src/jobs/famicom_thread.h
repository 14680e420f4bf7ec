// The worker thread of a cartridge job: dump a ROM, flash an image, read or write the save RAM.
#pragma once

#include <QThread>

#include "jobs/cartridge_job.h"

namespace script {
class ScriptJob;
}

class FamicomThread : public QThread, public CartridgeJob {
    Q_OBJECT

public:
    explicit FamicomThread(QObject* parent = nullptr);

signals:
    void log(QString line);
    void set_progress(int ile, int max);
    // The end of a job: 1 for success, 0 for failure. Emitted once per job, last.
    void error(int err);

public slots:
    // Only raises the flag; the job stops at its next device access.
    void canceled();

protected:
    void run() override;

private:
    bool runJob();
    // A script phase; false when it failed or a device access on the way was refused.
    bool runScript(script::ScriptJob& job);
    // A checked Write RAM job's look at the save RAM first: false when it must not write.
    bool saveRamSeen();
    bool prepareBuffer();
    bool allocateBuffer(int64_t size);
    bool loadFile(int32_t count);
    bool finishJob();
    bool dumpComplete();
    bool writeComplete();
    bool saveBuffer();
    void reportLinkFault();

    // Whether this job has begun to write to the cartridge, for what a cancel left behind.
    bool writeStarted_ = false;
};
