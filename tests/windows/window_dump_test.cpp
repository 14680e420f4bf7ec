// The window's own job path on Windows: the FC tab finds the reader among the system's drives,
// dumps it with the settings typed in, and the file is the image the mounted reader serves, byte for
// byte. CARTOVEX_READER_IMAGE names that image (mapper 0) and CARTOVEX_READER_DRIVE the drive;
// without them there is nothing to test.
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/file_dialogs.h"
#include "app/main_tab.h"
#include "app/settings.h"
#include "jobs/famicom_thread.h"
#include "session/program_folder.h"

class WindowDumpTest : public QObject {
    Q_OBJECT

private slots:
    void theDumpIsTheImage()
    {
        const QString imagePath = qEnvironmentVariable("CARTOVEX_READER_IMAGE");
        if (imagePath.isEmpty() || qEnvironmentVariable("CARTOVEX_READER_DRIVE").isEmpty())
            QSKIP("no reader mounted for this run");
        QFile imageFile(imagePath);
        QVERIFY(imageFile.open(QIODevice::ReadOnly));
        const QByteArray image = imageFile.readAll();
        QVERIFY(image.size() >= 16 && image.startsWith("NES\x1a"));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString out = folder.filePath("window-dump.nes");
        setFileDialogAnswerForTesting([&](FileDialogKind, const QString&, const QString&) { return out; });

        MainTab tab;
        tab.settings->setMmcTypeNumber(0);
        tab.settings->setPrgSizeBytes(static_cast<uint8_t>(image[4]) * 16384);
        tab.settings->setChrSizeBytes(static_cast<uint8_t>(image[5]) * 8192);
        // The header's bit 0 is vertical mirroring, the settings box's code 0.
        tab.settings->setMirTypeCode((image[6] & 1) ? 0 : 1);
        tab.dumpButton->click();
        QVERIFY(QTest::qWaitFor([&] { return tab.dumpButton->isEnabled(); }, 60000));
        tab.worker->wait();
        setFileDialogAnswerForTesting({});

        QFile dumped(out);
        QVERIFY2(dumped.open(QIODevice::ReadOnly), qPrintable(out));
        QCOMPARE(dumped.readAll().toHex(), image.toHex());
    }
};

QTEST_MAIN(WindowDumpTest)
#include "window_dump_test.moc"
