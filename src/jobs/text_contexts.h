// Translation contexts that the texts of several files share. A context's name is part of each of
// its texts' keys in the translation files: renaming one loses their translations.
#pragma once

#include <QCoreApplication>

// The job worker's lines, also those the files around it give it to say.
struct FamicomThreadTexts {
    Q_DECLARE_TR_FUNCTIONS(FamicomThread)
};
