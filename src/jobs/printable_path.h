// File names as the log and the console show them.
#pragma once

#include <QString>

// path with every character that could end or disguise a line escaped: \n, \r, \t, other control
// characters as \xNN or \uNNNN, the line and paragraph separators and the bidirectional
// overrides as \uNNNN, and a byte that was not UTF-8 (kept as a lone surrogate by the file-name
// codec) as \xNN of that byte. Everything else, other scripts included, is shown as it is.
QString printablePath(const QString& path);
