#include "jobs/input_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

InputFacts inputFacts(const QString& path)
{
    InputFacts facts;
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0)
        return facts;
    facts.exists = true;
    facts.regular = S_ISREG(st.st_mode);
    facts.size = st.st_size;
    facts.readable = ::access(name.constData(), R_OK) == 0;
    return facts;
}
