#include "script/isolation/child_side.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QTranslator>
#include <windows.h>

#include "device/link_state.h"
#include "script/isolation/child_link.h"
#include "script/isolation/child_start.h"
#include "script/isolation/job_description.h"
#include "script/write_guard.h"

namespace script::isolation {

namespace {

// The pipe to the program, read and written in turn by this process's one thread.
HANDLE programPipe = nullptr;

// The job as the program described it. The cursors, cancel, log and progress are the shared
// memory's and the channel's (child_side.cpp); what is left is the job's own: its sizes, its
// write guard and its question.
class DescribedJob final : public ScriptJob {
public:
    explicit DescribedJob(const JobDescription& description) : description_(description)
    {
        if (description.guarded)
            guard_.emplace(description.lowWritesAllowed);
    }

    Operation operation() const override { return description_.operation; }
    QString scriptPath() const override { return QString::fromStdString(description_.scriptPath); }
    int32_t prgSize() const override { return description_.prgSize; }
    int32_t chrSize() const override { return description_.chrSize; }
    uint32_t probeCrc() const override { return description_.probeCrc; }
    bool cancelRequested() const override { return false; }
    uint8_t* buffer() override { return nullptr; }
    int32_t length() const override { return description_.length; }
    int32_t& position() override { return position_; }
    int32_t& chrOffset() override { return chrOffset_; }
    void log(const QString&) override {}
    void setProgress(int, int) override {}
    bool dumpsPrg() const override { return description_.dumpsPrg; }
    WriteGuard* writeGuard() override { return guard_ ? &*guard_ : nullptr; }
    bool readEnough(const uint8_t*, int32_t count) override
    {
        return description_.asksReadEnough && programSaysReadEnough(count);
    }
    bool asksReadEnough() const override { return description_.asksReadEnough; }

private:
    JobDescription description_;
    std::optional<WriteGuard> guard_;
    int32_t position_ = 0;
    int32_t chrOffset_ = 0;
};

// A fault of the engine ends this process at once, with the fault's code: no error box, no debugger.
LONG WINAPI endOnFault(EXCEPTION_POINTERS* fault)
{
    TerminateProcess(GetCurrentProcess(), fault->ExceptionRecord->ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

// The handle that follows name on the command line, as the program wrote its value.
HANDLE handleArgument(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return reinterpret_cast<HANDLE>(static_cast<uintptr_t>(std::strtoull(argv[i + 1], nullptr, 10)));
    }
    return nullptr;
}

} // namespace

bool childSendBytes(const void* data, size_t size)
{
    const auto* at = static_cast<const uint8_t*>(data);
    while (size > 0) {
        DWORD put = 0;
        const DWORD chunk = static_cast<DWORD>(size < (1u << 30) ? size : (1u << 30));
        if (!WriteFile(programPipe, at, chunk, &put, nullptr) || put == 0)
            return false;
        at += put;
        size -= put;
    }
    return true;
}

bool childReceiveBytes(void* data, size_t size)
{
    auto* at = static_cast<uint8_t*>(data);
    while (size > 0) {
        DWORD got = 0;
        const DWORD chunk = static_cast<DWORD>(size < (1u << 30) ? size : (1u << 30));
        if (!ReadFile(programPipe, at, chunk, &got, nullptr) || got == 0)
            return false;
        at += got;
        size -= got;
    }
    return true;
}

int64_t childReceiveReadAnswer(uint8_t* destination, uint32_t count)
{
    int64_t result = 0;
    if (!childReceiveBytes(&result, sizeof result) || result > static_cast<int64_t>(count))
        endChild(1);
    if (result > 0 && !childReceiveBytes(destination, static_cast<size_t>(result)))
        endChild(1);
    return result;
}

void endChild(int status)
{
    // What was written to the pipe stays there for the program to read.
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
    std::_Exit(status);
}

int runHostedChild(int argc, char** argv, ScriptPhase phase)
{
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    SetUnhandledExceptionFilter(endOnFault);
    programPipe = handleArgument(argc, argv, "--pipe");
    const HANDLE mapping = handleArgument(argc, argv, "--mapping");
    if (!programPipe || !mapping)
        return 2;
    // The program sends the description first: its size, then its bytes.
    uint32_t size = 0;
    if (!childReceiveBytes(&size, sizeof size) || size > (1u << 20))
        return 1;
    std::vector<uint8_t> bytes(size);
    JobDescription description;
    device::LinkState link;
    if (!childReceiveBytes(bytes.data(), bytes.size())
        || !decodeJobDescription(bytes.data(), bytes.size(), &description)
        || !device::decodeLinkState(description.linkState, &link))
        return 1;
    auto* view = static_cast<uint8_t*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
    MEMORY_BASIC_INFORMATION region{};
    const size_t needed = bufferOffset() + static_cast<size_t>(description.length);
    if (!view || VirtualQuery(view, &region, sizeof region) == 0 || region.RegionSize < needed)
        return 1;
    // The job's lines in the program's language.
    QCoreApplication application(argc, argv);
    QTranslator translator;
    if (!description.translation.empty()
        && translator.load(QString::fromUtf8(description.translation.c_str(),
                                             static_cast<int>(description.translation.size()))))
        QCoreApplication::installTranslator(&translator);
    auto* shared = reinterpret_cast<SharedState*>(view);
    uint8_t* buffer = description.length > 0 ? view + bufferOffset() : nullptr;
    device::importLinkState(link, forwardingVolume());
    DescribedJob job(description);
    runPhaseInChild(job, phase, shared, buffer, nullptr);
}

} // namespace script::isolation
