#include "script/isolation/child_side.h"

#include <cerrno>
#include <csignal>
#include <memory>

#include <pthread.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include "device/child_access.h"
#include "device/device_link.h"
#include "platform/volumes.h"
#include "script/isolation/child_link.h"

namespace script::isolation {

namespace {

// The socket to the program.
int programSocket = -1;

// The child never outlives the program: the kernel ends it when the program's thread that
// started it ends, however that happens, and a program already gone by now is noticed here.
void tieToProgram(pid_t program)
{
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != program)
        _exit(1);
}

// Every descriptor but the program socket and the standard three goes: the reader's lock above
// all, which must go with the program and never stay held by a child it left behind.
void closeInheritedDescriptors()
{
    const unsigned socket = static_cast<unsigned>(programSocket);
    auto closeRange = [](unsigned first, unsigned last) {
        if (first <= last && syscall(SYS_close_range, first, last, 0) != 0) {
            const long open = sysconf(_SC_OPEN_MAX);
            for (unsigned fd = first; fd <= last && static_cast<long>(fd) < open; ++fd)
                close(static_cast<int>(fd));
        }
    };
    if (socket > 3)
        closeRange(3, socket - 1);
    closeRange(socket + 1, ~0u);
}

} // namespace

bool childSendBytes(const void* data, size_t size)
{
    return sendAll(programSocket, data, size);
}

bool childReceiveBytes(void* data, size_t size)
{
    return receiveAll(programSocket, data, size);
}

// The program sends the result and the bytes at once, so one receive usually takes the whole answer.
int64_t childReceiveReadAnswer(uint8_t* destination, uint32_t count)
{
    int64_t result = 0;
    size_t got = 0;
    size_t wanted = sizeof result + count;
    while (got < wanted) {
        iovec parts[2];
        int used = 0;
        if (got < sizeof result)
            parts[used++] = {reinterpret_cast<uint8_t*>(&result) + got, sizeof result - got};
        const size_t intoDestination = got > sizeof result ? got - sizeof result : 0;
        if (wanted > sizeof result + intoDestination)
            parts[used++] = {destination + intoDestination, wanted - sizeof result - intoDestination};
        msghdr message{};
        message.msg_iov = parts;
        message.msg_iovlen = static_cast<size_t>(used);
        const ssize_t now = recvmsg(programSocket, &message, 0);
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0)
            _exit(1);
        got += static_cast<size_t>(now);
        if (got >= sizeof result) {
            if (result > static_cast<int64_t>(count))
                _exit(1);
            wanted = sizeof result + static_cast<size_t>(result > 0 ? result : 0);
            if (got > wanted)
                _exit(1);
        }
    }
    return result;
}

void endChild(int status)
{
    _exit(status);
}

void runChild(ScriptJob* job, ScriptPhase phase, int socket, SharedState* shared, uint8_t* buffer, pid_t program)
{
    programSocket = socket;
    tieToProgram(program);
    // The engine's own faults end this process as they are, through no handler of the program's,
    // and so do the signals the program ends on: they are meant for the program, which ends this
    // process itself.
    for (int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL, SIGTRAP, SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        ::signal(signal, SIG_DFL);
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_UNBLOCK, &all, nullptr);
    closeInheritedDescriptors();
    // A reader on a file system is reached from here as the program would: kept to the volume the
    // program found, and stopped by the job's cancel. One served in the program's memory can only
    // be reached through the program, which keeps to the volume for the child.
    platform::Drive readerDrive;
    const char letter = device::driveLetter();
    const bool found = letter && platform::lookupDrive(letter, &readerDrive);
    if (found && readerDrive.volume) {
        platform::Drive drive;
        drive.letter = letter;
        drive.type = platform::DriveType::Removable;
        drive.volume = forwardingVolume();
        platform::overrideDrives({drive});
        device::forgetVolume();
    }
    runPhaseInChild(*job, phase, shared, buffer,
                    found && !readerDrive.volume && !readerDrive.rootFolder.empty() ? &readerDrive : nullptr);
}

} // namespace script::isolation
