// The command line of cartovex-cli, parsed into one request by the command table's rows.
#pragma once

#include <QString>
#include <QStringList>

#include "cli/request.h"

namespace cli {

enum class ParseResult { Ok, Help, UsageError };

// arguments includes the program name first. On UsageError, message says what is wrong in one line;
// on Help it holds the help or version text.
ParseResult parseRequest(const QStringList& arguments, Request* request, QString* message);

} // namespace cli
