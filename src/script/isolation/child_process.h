// A script child as the program reaches it, whatever made it: its channel of requests and
// answers, and stopping, waiting for and reaping it. One implementation per system (a forked
// process and its socket on Linux, a started one and its pipe on Windows); the supervisor's
// rules (supervisor.h) are the same over both.
#pragma once

#include <cstddef>
#include <cstdint>

namespace script::isolation {

class ChildProcess {
public:
    enum class Input { Ready, None, Failed };

    virtual ~ChildProcess() = default;

    // Waits up to this long for something to receive, or for the child's end of the channel to close.
    virtual Input waitForInput(int milliseconds) = 0;
    // Up to size bytes, waiting for the first: how many, 0 once the child closed its end, -1 on a failure.
    virtual int64_t receive(void* data, size_t size) = 0;
    // The whole of it, or false.
    virtual bool send(const void* data, size_t size) = 0;

    // Ends the child at once.
    virtual void stop() = 0;
    // No longer the child that endScriptChildNow() ends; said before it is reaped.
    virtual void release() = 0;
    // Whether it has gone within this long (reaped if so).
    virtual bool goneWithin(int milliseconds) = 0;
    // Waits for it to go and reaps it: whether it ended by itself with status 0.
    virtual bool reapedClean() = 0;
    // Gives up on a child that does not go: reapLeftBehind() reaps it once it does.
    virtual void leaveBehind() = 0;
};

} // namespace script::isolation
