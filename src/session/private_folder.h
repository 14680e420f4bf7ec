// The application-data folder of the learned rows, made when missing for this user alone.
#pragma once

#include <QString>

// true when folder is there as a folder, or was made (with its parents); false otherwise.
bool makePrivateFolder(const QString& folder);
