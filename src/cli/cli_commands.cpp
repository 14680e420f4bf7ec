#include "cli/cli_commands.h"

#include <cstdio>
#include <unistd.h>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include "cartdb/crc32.h"
#include "cartdb/game_database.h"
#include "cli/progress_report.h"
#include "cli/cli_database.h"
#include "cli/two_pass_dump.h"
#include "app/program_folder.h"
#include "app/dump_check.h"
#include "device/device_link.h"
#include "jobs/famicom_thread.h"
#include "app/identification.h"
#include "app/job_setup.h"
#include "cli/desktop_texts.h"
#include "jobs/ines_header.h"
#include "jobs/job_files.h"
#include "platform/volumes.h"

namespace cli {
namespace {

// The settings box's start values.
constexpr int32_t kStartMapper = 0;
constexpr int32_t kStartPrgSize = 16384;

// Console lines go to stdout; the separator of the desktop's console has no place here.
void say(const QString& text)
{
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fprintf(stdout, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

bool isSettingsSize(int32_t bytes, int32_t minKb, int32_t maxKb, bool zeroAllowed)
{
    if (bytes == 0)
        return zeroAllowed;
    for (int32_t kb = minKb; kb <= maxKb; kb *= 2) {
        if (bytes == kb * 1024)
            return true;
    }
    return false;
}

class Session {
public:
    explicit Session(const Request& request) : request_(request)
    {
        scriptsFolder_ = request.scriptsFolder.isEmpty() ? programFolder() + QStringLiteral("/mapper")
                                                         : QDir(request.scriptsFolder).absolutePath();
        settings_.mapper = request.mapper.value_or(kStartMapper);
        settings_.mirroring = request.mirroring.value_or(code(MirroringMode::Auto));
        settings_.prgSize = request.prgSize.value_or(kStartPrgSize);
        settings_.chrSize = request.chrSize.value_or(0);
        settings_.ramSize = request.ramSize.value_or(0);
        settings_.oldAdapter = request.oldAdapter;
    }

    int run()
    {
        if (!request_.driveRoot.isEmpty())
            useDriveRoot();
        switch (request_.command) {
        case Command::Drives:
            return listDrives();
        case Command::Info:
            return info();
        case Command::Dump:
            return dump();
        case Command::ReadRam:
        case Command::WriteRam:
            return saveRam();
        case Command::Flash:
            return flash();
        case Command::Database:
            return runDatabaseCommand(request_.databaseAction, request_.file);
        }
        return kUsageError;
    }

private:
    void useDriveRoot()
    {
        platform::Drive drive;
        drive.letter = 'D';
        drive.type = platform::DriveType::Removable;
        drive.rootFolder = QFile::encodeName(QDir(request_.driveRoot).absolutePath()).toStdString();
        platform::overrideDrives({drive});
    }

    int listDrives()
    {
        std::vector<platform::Drive> drives;
        std::vector<std::string> fileSystems;
        if (!request_.driveRoot.isEmpty()) {
            platform::Drive drive;
            platform::lookupDrive('D', &drive);
            drives.push_back(drive);
            fileSystems.push_back("--drive-root");
        } else {
            drives = platform::systemDrives();
            for (const platform::Drive& drive : drives)
                fileSystems.push_back(drive.fileSystem);
        }
        if (drives.empty()) {
            say(QStringLiteral("No removable drive is mounted. The reader shows up as one: a volume on a "
                               "removable disk, or any volume mounted under /media or /run/media."));
            return kNoReader;
        }
        bool found = false;
        for (size_t i = 0; i < drives.size(); ++i) {
            device::forgetVolume();  // every drive is asked, not only the first reader
            const bool answers = probeDrive(drives[i].letter) != 0;
            found = found || answers;
            say(QStringLiteral("%1:  %2  %3  removable  %4")
                    .arg(QLatin1Char(drives[i].letter))
                    .arg(QString::fromStdString(drives[i].rootFolder), QString::fromStdString(fileSystems[i]),
                         answers ? QStringLiteral("the reader answers")
                                 : QStringLiteral("not the reader (%1 cannot be read at 0x8000)")
                                       .arg(QLatin1String(device::kStatusFile))));
        }
        return found ? kSuccess : kNoReader;
    }

    static int statusFor(IdentifyOutcome status)
    {
        switch (status) {
        case IdentifyOutcome::NoDevice:
            return kNoReader;
        case IdentifyOutcome::Busy:
        case IdentifyOutcome::InitFailed:
        case IdentifyOutcome::ReadFailed:
        case IdentifyOutcome::Unstable:
            return kJobFailed;
        default:
            return kSuccess;
        }
    }

    Identification identify()
    {
        const Identification result = identifyCartridge(settings_.oldAdapter);
        for (const QString& line : identificationLines(result))
            say(line);
        return result;
    }

    int info()
    {
        return statusFor(identify().outcome);
    }

    // The settings a known cartridge gives, as "Info" puts them into the settings box, under the
    // options given on the command line. false when the cartridge is not known.
    bool takeDatabaseSettings(int* status)
    {
        const Identification result = identify();
        if (result.outcome != IdentifyOutcome::Known) {
            *status = statusFor(result.outcome);
            if (*status == kSuccess) {
                say(QStringLiteral("The cartridge is not in the database: give its settings with --mapper, --prg, "
                                   "--chr (and --mirroring, --ram)."));
                *status = kUsageError;
            }
            return false;
        }
        const CartridgeInfo& db = result.info;
        // A value the settings box has no row for leaves the setting as it was.
        if (!request_.mapper && db.mapper >= 0 && db.mapper <= 255)
            settings_.mapper = db.mapper;
        if (!request_.prgSize && isSettingsSize(db.prgSize, 16, 2048, false))
            settings_.prgSize = db.prgSize;
        if (!request_.chrSize && isSettingsSize(db.chrSize, 8, 1024, true))
            settings_.chrSize = db.chrSize;
        if (!request_.mirroring)
            settings_.mirroring = db.mirroring;
        if (!request_.ramSize)
            settings_.ramSize = result.ramSize;
        say(QStringLiteral("Using the database's settings: mapper %1, PRG %2, CHR %3, mirroring %4, RAM %5.")
                .arg(settings_.mapper)
                .arg(sizeText(settings_.prgSize), sizeText(settings_.chrSize), mirroringText(settings_.mirroring),
                     sizeText(settings_.ramSize)));
        return true;
    }

    QString scriptPath() const
    {
        return scriptsFolder_ + QLatin1Char('/') + QString::number(settings_.mapper) + QStringLiteral(".nut");
    }

    // As the desktop's preparation: the script must exist, the settings go into the job record,
    // and the reader is found, initialised and probed. The exit status, or -1 to go on.
    int prepare(JobOperation operation, const QString& fileName)
    {
        if (!QFileInfo::exists(scriptPath())) {
            for (const QString& line : missingScriptLines(scriptPath()))
                say(line);
            return kJobFailed;
        }
        // Judged before the reader is touched: a dump must not end in a file it cannot write.
        const QString problem = jobFileProblem(operation, fileName);
        if (!problem.isEmpty()) {
            say(problem);
            return kJobFailed;
        }
        fillJob(thread_, settings_, fileName, scriptPath());
        uint32_t probeCrc = 0;
        const ProbeOutcome outcome = probeCartridge(settings_.oldAdapter, &probeCrc);
        if (outcome != ProbeOutcome::Ready) {
            say(probeMessage(outcome));
            return outcome == ProbeOutcome::NoDevice ? kNoReader : kJobFailed;
        }
        thread_.probeCrc = probeCrc;
        thread_.operation = code(operation);
        return -1;
    }

    // Runs the prepared job on the worker and reports it; 1 for success, 0 for failure.
    int runJob(JobOperation operation, bool announce)
    {
        if (announce)
            say(jobStartMessage(operation, thread_.fileName));
        ProgressReport progress(stderr, isatty(STDERR_FILENO) != 0);
        QEventLoop loop;
        int result = 0;
        // The worker's signals arrive queued, in order; error is the last one.
        QObject::connect(&thread_, &FamicomThread::log, &loop, [&progress](const QString& line) {
            progress.finish();
            say(line);
        });
        QObject::connect(&thread_, &FamicomThread::set_progress, &loop,
                         [this, &progress](int ile, int max) {
                             progress.update(passes_.done(ile, max), passes_.total(max));
                         });
        QObject::connect(&thread_, &FamicomThread::error, &loop, [&](int err) {
            result = err;
            loop.quit();
        });
        thread_.start();
        loop.exec();
        thread_.wait();
        progress.finish();
        QObject::disconnect(&thread_, nullptr, &loop, nullptr);
        return result;
    }

    int finishJob(JobOperation operation)
    {
        const int result = runJob(operation, true);
        say(jobEndMessage(result));
        return result ? kSuccess : kJobFailed;
    }

    int dump()
    {
        int status = kSuccess;
        if (!request_.prgSize && !request_.chrSize && !takeDatabaseSettings(&status))
            return status;
        const QString file = QFileInfo(request_.file).absoluteFilePath();
        if (request_.passes > 1)
            return dumpInPasses(file);
        if ((status = prepare(JobOperation::DumpRom, file)) >= 0)
            return status;
        status = finishJob(JobOperation::DumpRom);
        if (status == kSuccess)
            sayDumpCheck();
        return status;
    }

    // Whether the dump is a known good one; learns it when it is new.
    void sayDumpCheck()
    {
        for (const QString& line : afterDumpLines(thread_))
            say(line);
    }

    // Every pass reads the whole cartridge into a file of its own; only reads that agree reach the
    // user's file. Later passes keep the first preparation's probe, which saw the power-on banks.
    int dumpInPasses(const QString& file)
    {
        QTemporaryDir folder;
        if (!folder.isValid()) {
            say(passFolderError());
            return kJobFailed;
        }
        std::vector<QByteArray> reads;
        passes_.count = request_.passes;
        for (int pass = 0; pass < request_.passes; ++pass) {
            const QString passFile = folder.filePath(QStringLiteral("read%1.nes").arg(pass + 1));
            if (pass == 0) {
                const int status = prepare(JobOperation::DumpRom, passFile);
                if (status >= 0)
                    return status;
                say(jobStartMessage(JobOperation::DumpRom, file));
            }
            thread_.fileName = passFile;
            passes_.index = pass;
            say(passCaption(pass, request_.passes));
            const int ok = runJob(JobOperation::DumpRom, false);
            QFile read(passFile);
            if (!ok || !read.open(QIODevice::ReadOnly)) {
                say(jobEndMessage(0));
                return kJobFailed;
            }
            reads.push_back(read.readAll());
        }
        passes_ = PassProgress{};
        for (size_t pass = 1; pass < reads.size(); ++pass) {
            const PassComparison comparison = comparePasses(reads[0], reads[pass], thread_.prgSize, thread_.chrSize);
            if (!comparison.same()) {
                for (const QString& line : passDifferenceLines(comparison, thread_.chrSize))
                    say(line);
                say(jobEndMessage(0));
                return kJobFailed;
            }
        }
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(reads[0]) != reads[0].size() || !out.commit()) {
            say(QCoreApplication::translate("FamicomThread", "Save file error."));
            say(jobEndMessage(0));
            return kJobFailed;
        }
        thread_.fileName = file;
        say(jobEndMessage(1));
        sayDumpCheck();
        return kSuccess;
    }

    int saveRam()
    {
        int status = kSuccess;
        if (!request_.ramSize && !takeDatabaseSettings(&status))
            return status;
        if (settings_.ramSize == 0) {
            say(ramSizeMissingMessage());
            return kUsageError;
        }
        const bool reading = request_.command == Command::ReadRam;
        const JobOperation operation = reading ? JobOperation::ReadRam : JobOperation::WriteRam;
        const QString file = QFileInfo(request_.file).absoluteFilePath();
        if ((status = prepare(operation, file)) >= 0)
            return status;
        return finishJob(operation);
    }

    int flash()
    {
        const QString file = QFileInfo(request_.file).absoluteFilePath();
        const QString problem = jobFileProblem(JobOperation::FlashRom, file);
        if (!problem.isEmpty()) {
            say(problem);
            return kJobFailed;
        }
        int32_t mapper = 0;
        const ImageCheck check = checkImageHeader(file, &mapper);
        if (check != ImageCheck::Accepted) {
            say(imageCheckMessage(check));
            return kJobFailed;
        }
        // As the desktop does: the image's mapper picks the script.
        settings_.mapper = mapper;
        int status = prepare(JobOperation::FlashRom, file);
        if (status >= 0)
            return status;
        status = finishJob(JobOperation::FlashRom);
        if (status != kSuccess || !request_.verify)
            return status;
        return verify(file);
    }

    // Dumps the cartridge with the flash job's script and sizes and compares it with the image.
    int verify(const QString& imageFile)
    {
        QFile image(imageFile);
        if (!image.open(QIODevice::ReadOnly)) {
            say(QStringLiteral("Verify: cannot read %1 again.").arg(imageFile));
            return kJobFailed;
        }
        const QByteArray wanted = image.readAll();
        const ImageSizes sizes = imageSizes(reinterpret_cast<const uint8_t*>(wanted.constData()));
        QTemporaryDir folder;
        if (!folder.isValid()) {
            say(QStringLiteral("Verify: cannot make a temporary folder."));
            return kJobFailed;
        }
        settings_.prgSize = sizes.prgSize;
        settings_.chrSize = sizes.chrSize;
        const QString readBack = folder.filePath(QStringLiteral("verify.nes"));
        say(QStringLiteral("Verify: reading the cartridge back."));
        if (prepare(JobOperation::DumpRom, readBack) >= 0 || !runJob(JobOperation::DumpRom, false)) {
            say(QStringLiteral("Verify: the cartridge could not be read back."));
            return kJobFailed;
        }
        QFile dumped(readBack);
        const QByteArray got = dumped.open(QIODevice::ReadOnly) ? dumped.readAll() : QByteArray();
        struct Part {
            const char* name;
            int start;
            int size;
        };
        const Part parts[] = {{"PRG", kInesHeaderSize, sizes.prgSize},
                              {"CHR", kInesHeaderSize + sizes.prgSize, sizes.chrSize}};
        for (const Part& part : parts) {
            for (int i = 0; i < part.size; ++i) {
                const int at = part.start + i;
                const int want = at < wanted.size() ? static_cast<uint8_t>(wanted[at]) : -1;
                const int have = at < got.size() ? static_cast<uint8_t>(got[at]) : -1;
                if (want != have) {
                    say(QStringLiteral("Verify failed: %1 differs at offset 0x%2 (image 0x%3, cartridge 0x%4).")
                            .arg(QLatin1String(part.name))
                            .arg(i, 0, 16)
                            .arg(want & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg(have & 0xFF, 2, 16, QLatin1Char('0')));
                    return kJobFailed;
                }
            }
        }
        say(QStringLiteral("Verify: PRG and CHR match the image."));
        return kSuccess;
    }

    const Request& request_;
    PassProgress passes_;
    QString scriptsFolder_;
    JobSettings settings_;
    FamicomThread thread_;
};

} // namespace

int runRequest(const Request& request)
{
    Session session(request);
    const int status = session.run();
    if (!request.driveRoot.isEmpty())
        platform::restoreSystemDrives();
    return status;
}

} // namespace cli
