// Writing bytes to a stream the program was handed (standard output), where a reader that went away
// or a full disk behind a redirect must be reported rather than end the program or pass unseen.
#pragma once

#include <QByteArray>
#include <QString>

// false with *reason (the system's) when not every byte was written, or when fd is a regular file
// whose bytes could not be made durable. A closed pipe gives EPIPE here instead of SIGPIPE.
bool writeStream(int fd, const QByteArray& bytes, QString* reason);
