// Not compiled: lupdate reads it. The About tab's rights notice is a build setting (see
// src/app/CMakeLists.txt); its default wording is listed here so that it has translations.
QT_TRANSLATE_NOOP("TabAbout", "Copyright (C) the Cartovex developers. All rights reserved.");
