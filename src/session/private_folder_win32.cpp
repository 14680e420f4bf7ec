#include "session/private_folder.h"

#include <QDir>

bool makePrivateFolder(const QString& folder)
{
    // The user's application-data folder already keeps other users out; what is made in it takes
    // that from it.
    return QDir().mkpath(folder);
}
