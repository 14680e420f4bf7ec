// The folder the program lives in: translations and mapper scripts are looked up beside it.
#pragma once

#include <QString>

QString programFolder();
// Tests put their own translations and mapper scripts in a folder of their own; an empty path
// goes back to the program's folder.
void setProgramFolderForTesting(const QString& folder);
