// cartovex-vreader MOUNTPOINT --image FILE.nes: the virtual reader as a mounted folder.
#include <cstdio>
#include <pthread.h>
#include <signal.h>

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QFile>

#include "vreader/cartridge_setup.h"
#include "vreader/fuse_volume.h"

#include "cartovex_version.h"

namespace {

int usageError(const QString& text)
{
    std::fprintf(stderr, "cartovex-vreader: %s\n", qPrintable(text));
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Before any thread starts, so that every thread inherits it: SIGINT and SIGTERM are taken only
    // by the wait in serve(), never by a thread's default action with the folder still mounted.
    const sigset_t stopSignals = vreader::FuseVolume::stopSignals();
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A hang-up is no request to stop: the kernel sends one, with SIGCONT, to a stopped process whose
    // process group loses its last parent outside it (a stopped reader whose shell or sudo exits).
    signal(SIGHUP, SIG_IGN);
    signal(SIGPIPE, SIG_IGN);
    // Its output files then fail with EFBIG past a file-size limit, which it reports.
    signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cartovex-vreader"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Mounts a virtual cartridge reader at MOUNTPOINT: a folder holding CMD.CMD, VKBRIDGE.DMP and DUMP.ROM\n"
        "that behaves as the reader's drive. Unmounts on SIGINT or SIGTERM (SIGHUP is ignored)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("MOUNTPOINT"), QStringLiteral("An empty folder to mount on."));
    const QCommandLineOption image(QStringLiteral("image"), QStringLiteral("The cartridge's contents."),
                                   QStringLiteral("FILE.nes"));
    const QCommandLineOption board(QStringLiteral("board"),
                                   QStringLiteral("The board: a mapper number, a wiring of the image's mapper, "
                                                  "or MAPPER:WIRING (default: the image's mapper)."),
                                   QStringLiteral("BOARD"));
    const QCommandLineOption save(QStringLiteral("sav"), QStringLiteral("Loaded into the save RAM."),
                                  QStringLiteral("FILE.sav"));
    const QCommandLineOption flash(QStringLiteral("flash"),
                                   QStringLiteral("A flash cartridge (mapper 0 or 30) instead of ROM, holding the "
                                                  "image if one is given, else erased."));
    const QCommandLineOption eraseMs(QStringLiteral("erase-ms"), QStringLiteral("How long a chip erase takes."),
                                     QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption output(QStringLiteral("output"),
                                    QStringLiteral("At unmount, write the flash contents (flash.nes) and the save "
                                                   "RAM (save.sav) into this folder."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption allowOther(QStringLiteral("allow-other"),
                                        QStringLiteral("Let other users use the mount (root, or user_allow_other)."));
    parser.addOptions({image, board, save, flash, eraseMs, output, allowOther});
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::puts("cartovex-vreader " CARTOVEX_VERSION);
        return 0;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return usageError(QStringLiteral("give one MOUNTPOINT (see --help)"));

    vreader::CartridgeOptions options;
    options.image = QFile::encodeName(parser.value(image)).toStdString();
    options.save = QFile::encodeName(parser.value(save)).toStdString();
    options.outputFolder = QFile::encodeName(parser.value(output)).toStdString();
    options.flash = parser.isSet(flash);
    bool ok = false;
    options.eraseMs = parser.value(eraseMs).toULongLong(&ok);
    if (!ok)
        return usageError(QStringLiteral("--erase-ms wants a number of milliseconds"));
    if (parser.isSet(board)) {
        const QString value = parser.value(board);
        const QString number = value.section(QLatin1Char(':'), 0, 0);
        const int mapper = number.toInt(&ok);
        if (ok && (mapper < 0 || mapper > 255))
            return usageError(QStringLiteral("--board: mappers are 0 to 255"));
        if (ok) {
            options.mapper = mapper;
            options.variant = value.section(QLatin1Char(':'), 1).toStdString();
        } else {
            options.variant = value.toStdString();
        }
    }
    if (options.image.empty() && !options.flash)
        return usageError(QStringLiteral("--image is needed (or --flash for an erased flash cartridge)"));

    vreader::Cartridge cartridge;
    std::string error;
    if (!vreader::loadCartridge(options, &cartridge, &error) ||
        !vreader::checkOutputFolder(options, cartridge, &error)) {
        std::fprintf(stderr, "cartovex-vreader: %s\n", error.c_str());
        return 1;
    }
    // Nobody reads this process's command log; a short one keeps a long session small.
    cartridge.reader->setCommandLogLimit(256);
    std::string reason;
    if (!vreader::fuseUsable(&reason)) {
        std::fprintf(stderr, "cartovex-vreader: %s\n", reason.c_str());
        return 1;
    }
    vreader::FuseVolume volume(cartridge.reader);
    vreader::MountOptions mountOptions;
    mountOptions.allowOther = parser.isSet(allowOther);
    const std::string mountPoint = QFile::encodeName(positional.first()).toStdString();
    if (!volume.mount(mountPoint, mountOptions, &error)) {
        std::fprintf(stderr, "cartovex-vreader: %s\n", error.c_str());
        return 1;
    }
    std::printf("cartovex-vreader: mapper %d (%s), PRG %u KB, CHR %u KB, save RAM %u KB, mounted at %s\n",
                cartridge.mapper, cartridge.board.c_str(), cartridge.prgSize / 1024, cartridge.chrSize / 1024,
                cartridge.ramSize / 1024, mountPoint.c_str());
    std::fflush(stdout);
    const bool served = volume.serve();
    std::printf("cartovex-vreader: unmounted %s\n", mountPoint.c_str());
    if (!vreader::writeFinalContents(options, cartridge, &error)) {
        std::fprintf(stderr, "cartovex-vreader: %s\n", error.c_str());
        return 1;
    }
    return served ? 0 : 1;
}
