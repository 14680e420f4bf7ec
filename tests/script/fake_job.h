// A job for the script host's tests: a plain buffer and the reports collected in lists.
#pragma once

#include <atomic>
#include <ostream>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "script/script_job.h"
#include "support/qt_printing.h"

class FakeJob : public script::ScriptJob {
public:
    script::Operation op = script::Operation::DumpRom;
    QString path;
    int32_t prg = 0;
    int32_t chr = 0;
    uint32_t crc = 0;
    std::atomic<bool> cancel{false};
    std::vector<uint8_t> bytes;
    int32_t cursor = 0;
    int32_t chrCursor = 0;
    QStringList lines;
    // The report of a script process the system cannot confine (no Landlock), which
    // the tests' logs leave out: they are the same wherever they run.
    QStringList confinementReports;
    std::vector<std::pair<int, int>> progress;

    script::Operation operation() const override { return op; }
    QString scriptPath() const override { return path; }
    int32_t prgSize() const override { return prg; }
    int32_t chrSize() const override { return chr; }
    uint32_t probeCrc() const override { return crc; }
    bool cancelRequested() const override { return cancel; }
    uint8_t* buffer() override { return bytes.data(); }
    int32_t length() const override { return static_cast<int32_t>(bytes.size()); }
    int32_t& position() override { return cursor; }
    int32_t& chrOffset() override { return chrCursor; }
    void log(const QString& line) override
    {
        (line.startsWith(QLatin1String("This system cannot confine the mapper script")) ? confinementReports : lines)
            << line;
    }
    void setProgress(int value, int max) override { progress.emplace_back(value, max); }

    // What the test scripts printed with print("say:" + ...), without the engine library's reports.
    QStringList said() const
    {
        QStringList kept;
        for (const QString& line : lines)
            if (line.startsWith(QLatin1String("say:")))
                kept << line.mid(4);
        return kept;
    }

    // The log lines that belong to the given set, in order.
    QStringList linesAmong(const QStringList& known) const
    {
        QStringList kept;
        for (const QString& line : lines)
            if (known.contains(line))
                kept << line;
        return kept;
    }
};

// Mapper scripts written for one test.
class ScriptFolder {
public:
    QString write(const QString& name, const QByteArray& text)
    {
        const QString path = QDir(dir_.path()).filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        return path;
    }

private:
    QTemporaryDir dir_;
};
