// Which translation the program shows: chosen by the system language, from the files beside it.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The one file considered for a language: Chinese, Japanese, or English for any other. There is
// no fallback to another file.
QString translationFile(const QString& folder, QLocale::Language language);

// Installs the chosen file's translator on the application when the file exists (whether it
// loads is not checked), and for Chinese and Japanese Qt's own translation of its dialogs. The
// translators are children of the application. True when the program's file was installed.
bool installTranslation(QCoreApplication& app, const QString& folder, const QLocale& locale);

// Qt's translation of its own texts for Chinese and Japanese, from Qt's translations folder; true
// when one was installed.
bool installQtTranslation(QCoreApplication& app, const QLocale& locale);
