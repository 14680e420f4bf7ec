// The texts the script phase writes to a job's log: the worker's, in its translation context.
#pragma once

#include <QCoreApplication>

namespace script {

struct JobWords {
    Q_DECLARE_TR_FUNCTIONS(FamicomThread)
};

} // namespace script
