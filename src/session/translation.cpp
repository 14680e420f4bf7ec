#include "session/translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include "script/script_process.h"

QString translationFile(const QString& folder, QLocale::Language language)
{
    switch (language) {
    case QLocale::Chinese:
        return folder + QStringLiteral("/vk3_chs.qm");
    case QLocale::Japanese:
        return folder + QStringLiteral("/vk3_jpn.qm");
    default:
        return folder + QStringLiteral("/vk3_en.qm");
    }
}

bool installQtTranslation(QCoreApplication& app, const QLocale& locale)
{
    if (locale.language() != QLocale::Chinese && locale.language() != QLocale::Japanese)
        return false;
    auto* translator = new QTranslator(&app);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    app.installTranslator(translator);
    return true;
}

bool installTranslation(QCoreApplication& app, const QString& folder, const QLocale& locale)
{
    const QString path = translationFile(folder, locale.language());
    if (!QFileInfo::exists(path))
        return false;
    // Qt's own dialogs (the file dialogs above all) speak the program's language.
    installQtTranslation(app, locale);
    auto* translator = new QTranslator(&app);
    translator->load(path);
    app.installTranslator(translator);
    // A script process that is no copy of the program loads it for itself.
    script::setScriptTranslation(path);
    return true;
}
