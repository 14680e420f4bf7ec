// Translation contexts that the texts of several files share. A context's name is part of each of
// its texts' keys in the translation files: renaming one loses their translations.
#pragma once

#include <QCoreApplication>

// What a finished dump is, and what learning from it came to.
struct DumpCheckTexts {
    Q_DECLARE_TR_FUNCTIONS(DumpCheck)
};

// The learned cartridges' file: reading, locking and writing it, and its rows.
struct LearnedDatabaseTexts {
    Q_DECLARE_TR_FUNCTIONS(LearnedDatabase)
};
