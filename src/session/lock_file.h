// The system's side of the learned rows' lock: a lock file that every program opens and holds
// exclusively while it changes the rows, released when it is closed or the program ends.
#pragma once

#include <cstdint>

#include <QString>

enum class LockFileOpen { Opened, Failed, NotRegular };
enum class LockFileTry { Taken, Busy, Failed };

// Opens the lock file at path, made when missing and never removed, so that every program locks
// the same file. A link or anything but a regular file planted there is not used. *reason is the
// system's when Failed.
LockFileOpen openLockFile(const QString& path, intptr_t* handle, QString* reason);
// Takes the lock without waiting: Busy while another program holds it.
LockFileTry tryLockFile(intptr_t handle, QString* reason);
// Releases the lock with the file.
void closeLockFile(intptr_t handle);
