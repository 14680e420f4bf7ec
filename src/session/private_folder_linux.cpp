#include "session/private_folder.h"

#include <cerrno>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool makePrivateFolder(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat st;
    if (::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return true;
    // The last folder holds only this user's files; its parents are the desktop's.
    return QDir().mkpath(QFileInfo(folder).absolutePath()) && (::mkdir(name.constData(), 0700) == 0 || errno == EEXIST);
}
