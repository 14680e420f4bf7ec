// What one run of cartovex-cli is asked to do, as the command line says it, and how it ends.
#pragma once

#include <cstdint>
#include <optional>

#include <QString>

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
    bool nes2Header = false; // --header nes2
    bool verify = false;
    bool force = false;     // write-ram: write even a cartridge whose save RAM looks absent
    int passes = 1;         // dump: whole reads that must agree
    bool readOnly = false;  // info: identify by reading only, trying no board
    bool lowWrites = false; // info, dump: identification's trials may write below $8000
    QString databaseAction; // db: "list", "export" or "import"
    QString driveRoot;      // empty: discover the reader among the mounted removable drives
    QString scriptsFolder;  // empty: "mapper" beside the program
};

} // namespace cli
