// Which translation the program shows: chosen by the system language, from the files beside it.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The one file considered for a language: Chinese, Japanese, or English for any other. There is
// no fallback to another file.
QString translationFile(const QString& folder, QLocale::Language language);

// Installs the chosen file's translator on the application when the file exists (whether it
// loads is not checked). The translator is a child of the application. True when installed.
bool installTranslation(QCoreApplication& app, const QString& folder, const QLocale& locale);
