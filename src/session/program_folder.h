// The folder of the program's translations and mapper scripts (in "mapper"): the program's own
// folder when they are beside it, else the installed data folder (share/cartovex).
#pragma once

#include <QString>

QString programFolder();
// Tests put their own translations and mapper scripts in a folder of their own; an empty path
// goes back to the program's folder.
void setProgramFolderForTesting(const QString& folder);
