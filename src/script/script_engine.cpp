#include "script/script_engine.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include <sqstdaux.h>
#include <sqstdio.h>

#include "device/device_link.h"

namespace script {

namespace {
constexpr SQInteger kInitialStack = 1024;

// Room for 1022 bytes of text: the formatting limit counts the terminating zero.
constexpr size_t kPrintBuffer = 1024;
constexpr size_t kPrintLimit = 1023;

// A coroutine is an engine of its own without the foreign pointer; the shared one finds the job.
ScriptJob* jobOf(HSQUIRRELVM engine)
{
    auto* job = static_cast<ScriptJob*>(sq_getforeignptr(engine));
    return job ? job : static_cast<ScriptJob*>(sq_getsharedforeignptr(engine));
}

// A run-time error that the script did not catch: its text, then the call stack with the locals of
// each level, all through the engine's error function. The heading is the one users and their
// scripts' authors know from this program, whatever the library's own handler spells. An error
// that a cancel caused (a refused device access) is no fault of the script: the job says it was
// cancelled, and the report would only read like a broken cartridge.
SQInteger reportRuntimeError(HSQUIRRELVM engine)
{
    const SQPRINTFUNCTION say = sq_geterrorfunc(engine);
    if (!say || sq_gettop(engine) < 1 || stoppedByCancel())
        return 0;
    const SQChar* text = nullptr;
    if (SQ_SUCCEEDED(sq_getstring(engine, 2, &text)))
        say(engine, "\nAN ERROR HAS OCCURED [%s]\n", text);
    else
        say(engine, "\nAN ERROR HAS OCCURED [unknown]\n");
    sqstd_printcallstack(engine);
    return 0;
}

// The io library's refusal to open a file does not say which file, nor why; a script refused a
// path outside its folder should be told both. Calls the library's own function (the wrapper's
// free variable) with the same arguments, and on "cannot open ..." raises the same text with the
// path (the first argument) and the system's reason.
SQInteger namingOpenFailure(HSQUIRRELVM engine)
{
    const SQInteger top = sq_gettop(engine);  // the arguments, then the wrapped function
    sq_push(engine, top);
    for (SQInteger index = 1; index < top; ++index)
        sq_push(engine, index);
    errno = 0;
    if (SQ_SUCCEEDED(sq_call(engine, top - 1, SQTrue, SQFalse)))
        return 1;
    const int reason = errno;
    sq_getlasterror(engine);
    const SQChar* text = nullptr;
    const SQChar* path = nullptr;
    if (SQ_FAILED(sq_getstring(engine, -1, &text)) || std::strncmp(text, "cannot open", 11) != 0 || top < 3
        || SQ_FAILED(sq_getstring(engine, 2, &path)))
        return SQ_ERROR;  // the error as the library raised it
    std::string message = std::string(text) + " '" + path + "'";
    if (reason != 0)
        message += std::string(": ") + std::strerror(reason);
    return sq_throwerror(engine, message.c_str());
}

void wrapOpening(HSQUIRRELVM engine, SQInteger table, const char* name)
{
    sq_pushstring(engine, name, -1);
    if (SQ_FAILED(sq_rawget(engine, table < 0 ? table - 1 : table)))
        return;
    sq_newclosure(engine, namingOpenFailure, 1);
    sq_pushstring(engine, name, -1);
    sq_push(engine, -2);
    sq_newslot(engine, table < 0 ? table - 3 : table, SQFalse);
    sq_pop(engine, 1);
}

void nameRefusedFiles(HSQUIRRELVM engine)
{
    const SQInteger top = sq_gettop(engine);
    sq_pushroottable(engine);
    for (const char* name : {"dofile", "loadfile", "writeclosuretofile"})
        wrapOpening(engine, -1, name);
    sq_pushstring(engine, "file", -1);
    if (SQ_SUCCEEDED(sq_rawget(engine, -2)) && sq_gettype(engine, -1) == OT_CLASS)
        wrapOpening(engine, -1, "constructor");
    sq_settop(engine, top);
}
} // namespace

HSQUIRRELVM openScriptVm(ScriptJob* job)
{
    HSQUIRRELVM engine = sq_open(kInitialStack);
    if (!engine)
        return nullptr;
    sq_setforeignptr(engine, job);
    // A coroutine is an engine of its own without the foreign pointer: its output finds the job here.
    sq_setsharedforeignptr(engine, job);
    sq_setprintfunc(engine, scriptPrint, scriptPrint);
    // Stays pushed until closeScriptVm: scripts load and entry points run with it as `this`.
    sq_pushroottable(engine);
    sqstd_seterrorhandlers(engine);
    sq_newclosure(engine, reportRuntimeError, 0);
    sq_seterrorhandler(engine);
    sqstd_register_iolib(engine);
    nameRefusedFiles(engine);
    return engine;
}

void registerNative(HSQUIRRELVM engine, const char* name, SQFUNCTION function)
{
    sq_pushroottable(engine);
    sq_pushstring(engine, name, -1);
    sq_newclosure(engine, function, 0);
    sq_newslot(engine, -3, SQFalse);
    sq_pop(engine, 1);
}

SQRESULT loadScript(HSQUIRRELVM engine, const QString& path)
{
    const QByteArray localPath = path.toLocal8Bit();
    return sqstd_dofile(engine, localPath.constData(), SQFalse, SQTrue);
}

SQRESULT callScriptFunction(HSQUIRRELVM engine, const char* name, ScriptJob* job,
                            std::initializer_list<int32_t> values)
{
    const SQInteger top = sq_gettop(engine);
    sq_pushroottable(engine);
    sq_pushstring(engine, name, -1);
    SQRESULT result = -1;
    if (SQ_SUCCEEDED(sq_get(engine, -2))) {
        sq_pushroottable(engine);
        sq_pushuserpointer(engine, job);
        for (int32_t value : values)
            sq_pushinteger(engine, value);
        result = sq_call(engine, static_cast<SQInteger>(values.size()) + 2, SQFalse, SQTrue);
        if (SQ_SUCCEEDED(result))
            result = 0;
    }
    sq_settop(engine, top);
    return result;
}

ScriptJob* jobFromArgs(HSQUIRRELVM engine)
{
    SQUserPointer job = nullptr;
    if (sq_gettype(engine, 2) != OT_USERPOINTER || SQ_FAILED(sq_getuserpointer(engine, 2, &job))) {
        sq_throwerror(engine, "1st argument must be d (userpointer)");
        return nullptr;
    }
    return static_cast<ScriptJob*>(job);
}

void closeScriptVm(HSQUIRRELVM engine)
{
    if (!engine)
        return;
    sq_pop(engine, 1);
    sq_close(engine);
}

void scriptPrint(HSQUIRRELVM engine, const SQChar* format, ...)
{
    char text[kPrintBuffer] = {};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, kPrintLimit, format, arguments);
    va_end(arguments);
    if (ScriptJob* job = jobOf(engine))
        job->log(QString::fromUtf8(text));
}

bool stoppedByCancel()
{
    // A reader served by the program refuses the access there; the script's process sees the
    // raised flag only.
    return device::linkFault() == device::LinkFault::Cancelled || device::cancelRaised();
}

} // namespace script
