#include "app/translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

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

bool installTranslation(QCoreApplication& app, const QString& folder, const QLocale& locale)
{
    const QString path = translationFile(folder, locale.language());
    if (!QFileInfo::exists(path))
        return false;
    auto* translator = new QTranslator(&app);
    translator->load(path);
    app.installTranslator(translator);
    return true;
}
