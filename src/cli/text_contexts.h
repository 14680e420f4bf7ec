// The translation context of the command line's own lines. Its name is part of each of its texts'
// keys in the translation files: renaming it loses their translations.
#pragma once

#include <QCoreApplication>

namespace cli {

struct CommandLineTexts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

} // namespace cli
