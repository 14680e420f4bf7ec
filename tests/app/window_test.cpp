// The main window, the Update and About tabs, and the translation choice.
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "app/app_icon.h"
#include "app/console.h"
#include "app/file_dialogs.h"
#include "app/firmware_update_tab.h"
#include "app/main_tab.h"
#include "app/tab_about.h"
#include "app/tab_dialog.h"
#include "session/program_folder.h"
#include "session/translation.h"
#include "app/update_thread.h"
#include "app_test_support.h"
#include "cartovex_version.h"
#include "support/temp_dir.h"

using apptest::consoleLines;

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    // A name typed without an extension gets the filter's from the save dialog.
    void theSaveDialogsExtensionComesFromItsFilter()
    {
        QCOMPARE(filterSuffix("FC/NES Rom (*.nes)"), QString("nes"));
        QCOMPARE(filterSuffix("FC/NES Save (*.sav)"), QString("sav"));
        QCOMPARE(filterSuffix("Anything (*)"), QString());
    }

    // The icon's images are linked into the program, in every size it offers.
    void theIconIsThere()
    {
        const QIcon icon = appIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes().size(), 7);
        QVERIFY(!icon.pixmap(QSize(48, 48)).isNull());
    }

    void theWindowCarriesThreeTabsInOrder()
    {
        TabDialog dialog;
        QCOMPARE(dialog.windowTitle(),
                 QStringLiteral("Cartovex " CARTOVEX_VERSION " build - ") + buildDateText(__DATE__));
        QCOMPARE(dialog.tabWidget->count(), 3);
        QCOMPARE(dialog.tabWidget->tabText(0), QStringLiteral("FC"));
        QCOMPARE(dialog.tabWidget->tabText(1), QStringLiteral("Update"));
        QCOMPARE(dialog.tabWidget->tabText(2), QStringLiteral("About"));
        QVERIFY(qobject_cast<MainTab*>(dialog.tabWidget->widget(0)));
        QVERIFY(qobject_cast<FirmwareUpdateTab*>(dialog.tabWidget->widget(1)));
        QVERIFY(qobject_cast<TabAbout*>(dialog.tabWidget->widget(2)));
    }

    void theBuildDateHasOneBlankBetweenItsParts_data()
    {
        QTest::addColumn<QString>("compiler");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two-digit day") << "Dec 28 2019" << "Dec 28 2019";
        QTest::newRow("one-digit day") << "Jan  5 2020" << "Jan 5 2020";
    }

    void theBuildDateHasOneBlankBetweenItsParts()
    {
        QFETCH(QString, compiler);
        QFETCH(QString, shown);
        QCOMPARE(buildDateText(compiler.toLatin1().constData()), shown);
    }

    void anUpdateLogsFourEntriesEachTime()
    {
        FirmwareUpdateTab tab;
        const QStringList hint = {"Press \"Update Firmware\" to update firmware."};
        QCOMPARE(consoleLines(tab.log), hint);
        QCOMPARE(tab.progressBar->maximum(), 1);
        QCOMPARE(tab.progressBar->value(), 0);

        const QStringList once = {"Starting update firmware , pelase wait...", "Update firmware successful.",
                                  ">Success!", "<hr>"};
        tab.updateButton->click();
        // Disabled until the end arrives, so one update cannot be started twice.
        QVERIFY(!tab.updateButton->isEnabled());
        QTRY_VERIFY(tab.updateButton->isEnabled());
        QCOMPARE(consoleLines(tab.log), hint + once);
        QCOMPARE(tab.progressBar->value(), 0);

        tab.updateButton->click();
        QVERIFY(!tab.updateButton->isEnabled());
        QTRY_VERIFY(tab.updateButton->isEnabled());
        QCOMPARE(consoleLines(tab.log), hint + once + once);
    }

    void theUpdateWorkerReportsInOrder()
    {
        UpdateThread worker;
        QStringList events;
        connect(&worker, &UpdateThread::log, this, [&](const QString& line) { events << "log " + line; });
        connect(&worker, &UpdateThread::set_progress, this,
                [&](int value, int max) { events << QStringLiteral("progress %1/%2").arg(value).arg(max); });
        connect(&worker, &UpdateThread::error, this, [&](int err) { events << QStringLiteral("error %1").arg(err); });
        worker.start();
        QVERIFY(worker.wait(5000));
        QTRY_COMPARE(events, (QStringList{"log Update firmware successful.", "progress 1/1", "error 1"}));
    }

    void aboutShowsTheBuildSettingsAndTheCompiledQtVersion()
    {
        TabAbout about;
        QVERIFY(about.librariesLabel->text().startsWith("* Squirrel 3.1 stable"));
        QVERIFY(about.librariesLabel->text().contains("\n\n* Qt " QT_VERSION_STR " "));
        QCOMPARE(about.productLabel->text(), QStringLiteral("FC Cartridge Vedori"));
        QCOMPARE(about.groupBox->title(), QStringLiteral("Velkor Cartridge Driver/Vedori"));
        const QString site = webSiteLink(builtWebSite());
        QCOMPARE(about.webSiteLabel->text(), "Web site: <a href=\"" + site.toHtmlEscaped() + "\">" +
                                                 site.toHtmlEscaped() + "</a>");
        const QString email = builtSupportEmail();
        QCOMPARE(about.emailLabel->text(), email.isEmpty() ? QStringLiteral("Email: not set for this build")
                                                           : "Email: <a href=\"mailto:" + email.toHtmlEscaped() +
                                                                 "\">" + email.toHtmlEscaped() + "</a>");
        QVERIFY(about.webSiteLabel->openExternalLinks());
        QVERIFY(about.emailLabel->openExternalLinks());
        QCOMPARE(about.descriptionLabel->textFormat(), Qt::PlainText);
        QVERIFY(about.descriptionLabel->text().contains("directly on console \n  (rewritable cartridge required).\n"));
        QVERIFY(!about.noticeLabel->text().isEmpty());
    }

    // Without a web site the link opens the README that comes with the program: in the build it
    // lies beside the program, installed beside the mapper scripts.
    void aboutLinksTheReadmeWithoutAWebSite()
    {
        const QUrl readme(webSiteLink({}));
        QVERIFY(readme.isLocalFile());
        QCOMPARE(readme.toLocalFile(), programFolder() + "/README.md");
        QVERIFY2(QFileInfo(readme.toLocalFile()).isFile(), qPrintable(readme.toLocalFile()));
        QCOMPARE(webSiteLink("https://cartovex.invalid/"), QStringLiteral("https://cartovex.invalid/"));

        testsupport::TempDir installed;
        setProgramFolderForTesting(QString::fromStdString(installed.path()));
        const QString elsewhere = webSiteLink({});
        setProgramFolderForTesting({});
        QCOMPARE(elsewhere, QUrl::fromLocalFile(QString::fromStdString(installed.path()) + "/README.md").toString());
    }

    void theLanguageChoosesOneFile_data()
    {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("Chinese") << QLocale::Chinese << "/vk3_chs.qm";
        QTest::newRow("Japanese") << QLocale::Japanese << "/vk3_jpn.qm";
        QTest::newRow("English") << QLocale::English << "/vk3_en.qm";
        QTest::newRow("any other") << QLocale::Polish << "/vk3_en.qm";
    }

    void theLanguageChoosesOneFile()
    {
        QFETCH(QLocale::Language, language);
        QFETCH(QString, file);
        QCOMPARE(translationFile("/opt/x", language), "/opt/x" + file);
    }

    // Qt's dialogs follow the program's language (Debian's Qt translations, from the set-up).
    void qtsOwnTextsFollowInChineseAndJapanese()
    {
        QCOMPARE(installQtTranslation(*QCoreApplication::instance(), QLocale(QLocale::Polish)), false);
        if (!QFile::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + "/qtbase_ja.qm"))
            QSKIP("Qt's translations are not installed");
        QVERIFY(installQtTranslation(*QCoreApplication::instance(), QLocale(QLocale::Japanese, QLocale::Japan)));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("キャンセル"));
        // The newest translator, the one installed here: children keep the order they were made in.
        QCoreApplication::removeTranslator(QCoreApplication::instance()->findChildren<QTranslator*>().last());
    }

    void japaneseWithoutItsFileStaysEnglish()
    {
        testsupport::TempDir folder;
        const QString dir = QString::fromStdString(folder.path());
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/vk3_en.qm", dir + "/vk3_en.qm"));
        QVERIFY(!installTranslation(*QCoreApplication::instance(), dir, QLocale(QLocale::Japanese, QLocale::Japan)));
        QCOMPARE(MainTab::tr("Info"), QStringLiteral("Info"));
    }

    void theBuiltTranslationsAreUsed_data()
    {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("update");
        QTest::newRow("Chinese") << QLocale::Chinese << "信息" << "更新固件";
        QTest::newRow("Japanese") << QLocale::Japanese << "情報" << "ファームウェア更新";
        QTest::newRow("English") << QLocale::German << "Info" << "Update Firmware";
    }

    void theBuiltTranslationsAreUsed()
    {
        QFETCH(QLocale::Language, language);
        QFETCH(QString, info);
        QFETCH(QString, update);
        QVERIFY(installTranslation(*QCoreApplication::instance(), QCoreApplication::applicationDirPath(),
                                   QLocale(language)));
        {
            MainTab tab;
            FirmwareUpdateTab updateTab;
            QCOMPARE(tab.infoButton->text(), info);
            QCOMPARE(updateTab.updateButton->text(), update);
        }
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
