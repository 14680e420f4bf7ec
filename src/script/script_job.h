// The job as the script phase sees it: the fields the sequences and natives use, and the job's two
// reports. The jobs room implements it over its job record; tests implement it directly.
#pragma once

#include <cstdint>

#include <QString>

namespace script {

class WriteGuard;

enum class Operation { DumpRom, FlashRom, ReadRam, WriteRam };

class ScriptJob {
public:
    virtual ~ScriptJob() = default;

    virtual Operation operation() const = 0;
    virtual QString scriptPath() const = 0;
    virtual int32_t prgSize() const = 0;
    virtual int32_t chrSize() const = 0;
    virtual uint32_t probeCrc() const = 0;
    virtual bool cancelRequested() const = 0;

    // The buffer the natives move data through, and its two running cursors.
    virtual uint8_t* buffer() = 0;
    virtual int32_t length() const = 0;
    virtual int32_t& position() = 0;
    virtual int32_t& chrOffset() = 0;

    // One line for the log console; the job's progress.
    virtual void log(const QString& line) = 0;
    virtual void setProgress(int value, int max) = 0;

    // The script has been compiled and its top level has run: a phase that ends before this
    // failed to load its script. Only a job whose phase runs in a child of its own listens.
    virtual void scriptLoaded() {}

    // The script did not end by itself after a cancel and was stopped. By default it logs so; a
    // job that says in its own words that it was cancelled says nothing here.
    virtual void scriptStoppedOnCancel();

    // A dump without its PRG phase: identification's look at the CHR of a PRG it has found.
    virtual bool dumpsPrg() const { return true; }
    // A job that tries a script on a cartridge nobody has named sends its CPU writes through a
    // guard (write_guard.h); nullptr writes what the script says.
    virtual WriteGuard* writeGuard() { return nullptr; }
    // How many writes the guard dropped, told to the program by a phase that ran in a child.
    virtual void writesRefused(int32_t) {}
    // Asked after every read of a dump with the bytes that its cursor has passed, from the start of
    // the buffer: true stops the script there, as an error, because what it read already answers
    // the job's question.
    virtual bool readEnough(const uint8_t* /*bytes*/, int32_t /*count*/) { return false; }
    // Whether readEnough asks anything: a script process that is not a copy of the program's
    // asks the program only then.
    virtual bool asksReadEnough() const { return false; }
};

// A job's script phase: what runs in the child (script_process.h).
using ScriptPhase = bool (*)(ScriptJob* job);

} // namespace script
