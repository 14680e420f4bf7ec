// A FamicomThread on a virtual reader, with every signal of a job recorded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QStringList>

#include "jobs/famicom_thread.h"
#include "support/qt_printing.h"
#include "support/reader_fixture.h"
#include "support/same_bytes.h"
#include "support/temp_dir.h"

class JobFixture : public testsupport::ReaderFixture {
protected:
    JobFixture()
    {
        // The signals arrive on the worker thread; the test reads them after wait() or under the lock.
        QObject::connect(&thread, &FamicomThread::log, [this](const QString& line) {
            std::lock_guard<std::mutex> lock(mutex);
            lines << line;
        });
        QObject::connect(&thread, &FamicomThread::set_progress, [this](int value, int max) {
            std::lock_guard<std::mutex> lock(mutex);
            progress.emplace_back(value, max);
            ends.push_back(-1);
        });
        QObject::connect(&thread, &FamicomThread::error, [this](int err) {
            std::lock_guard<std::mutex> lock(mutex);
            ends.push_back(err);
        });
    }

    void start()
    {
        lines.clear();
        progress.clear();
        ends.clear();
        thread.start();
    }

    // Waits for the job and checks how every job ends: set_progress(1, 1), then one error.
    int finish()
    {
        thread.wait();
        EXPECT_EQ(thread.buffer, nullptr);
        if (progress.empty() || ends.size() < 2 || ends.back() < 0) {
            ADD_FAILURE() << "the job did not end with set_progress and error";
            return -1;
        }
        EXPECT_EQ(progress.back(), std::make_pair(1, 1));
        EXPECT_EQ(ends[ends.size() - 2], -1);
        EXPECT_EQ(std::count_if(ends.begin(), ends.end(), [](int e) { return e >= 0; }), 1);
        return ends.back();
    }

    // The job record as the settings box would fill it; the old-adapter box stays clear.
    void setJob(JobOperation operation, const QString& script, const std::string& file, int32_t mapper,
                size_t prgSize, size_t chrSize, size_t ramSize, MirroringMode mirroring)
    {
        thread.operation = code(operation);
        thread.scriptPath = script;
        thread.fileName = QString::fromStdString(dir.file(file));
        thread.mapper = mapper;
        thread.prgSize = static_cast<int32_t>(prgSize);
        thread.chrSize = static_cast<int32_t>(chrSize);
        thread.ramSize = static_cast<int32_t>(ramSize);
        thread.mirroring = code(mirroring);
        thread.oldAdapter = false;
    }

    int runJob()
    {
        start();
        return finish();
    }

    QStringList linesNow()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return lines;
    }

    FamicomThread thread;
    testsupport::TempDir dir;
    std::mutex mutex;
    QStringList lines;
    std::vector<std::pair<int, int>> progress;
    std::vector<int> ends;  // -1 for each set_progress, then the error value
};
