// The command line of cartovex-cli, parsed into one request.
#pragma once

#include <cstdint>
#include <optional>

#include <QString>
#include <QStringList>

namespace cli {

struct CommandRow;

enum ExitStatus { kSuccess = 0, kJobFailed = 1, kUsageError = 2, kNoReader = 3 };

struct Request {
    const CommandRow* command = nullptr;  // a row of the command table
    QString file;
    // The settings box's values; unset ones come from the database (dump) or the start values.
    std::optional<int32_t> mapper;
    std::optional<int32_t> mirroring;
    std::optional<int32_t> prgSize;  // bytes
    std::optional<int32_t> chrSize;
    std::optional<int32_t> ramSize;
    bool oldAdapter = false;
    bool verify = false;
    bool force = false;     // write-ram: write even a cartridge whose save RAM looks absent
    int passes = 1;         // dump: whole reads that must agree
    QString databaseAction; // db: "list", "export" or "import"
    QString driveRoot;      // empty: discover the reader among the mounted removable drives
    QString scriptsFolder;  // empty: "mapper" beside the program
};

enum class ParseResult { Ok, Help, UsageError };

// arguments includes the program name first. On UsageError, message says what is wrong in one line;
// on Help it holds the help text.
ParseResult parseRequest(const QStringList& arguments, Request* request, QString* message);

} // namespace cli
