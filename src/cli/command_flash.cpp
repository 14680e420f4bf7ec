#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "cli/commands.h"
#include "cli/job_run.h"
#include "cli/text_contexts.h"
#include "formats/ines_header.h"
#include "jobs/printable_path.h"
#include "session/job_preparation.h"

namespace cli {
namespace {


// Dumps the cartridge with the flash job's script and sizes and compares it with the image.
int verify(JobRun& run, const QString& imageFile)
{
    QFile image(imageFile);
    if (!image.open(QIODevice::ReadOnly)) {
        say(CommandLineTexts::tr("Verify: cannot read %1 again.").arg(printablePath(imageFile)));
        return kJobFailed;
    }
    const QByteArray wanted = image.readAll();
    const ImageSizes sizes = imageSizes(reinterpret_cast<const uint8_t*>(wanted.constData()));
    QTemporaryDir folder;
    if (!folder.isValid()) {
        say(CommandLineTexts::tr("Verify: cannot make a temporary folder."));
        return kJobFailed;
    }
    run.settings().prgSize = sizes.prgSize;
    run.settings().chrSize = sizes.chrSize;
    const QString readBack = folder.filePath(QStringLiteral("verify.nes"));
    say(CommandLineTexts::tr("Verify: reading the cartridge back."));
    if (run.prepare(JobOperation::DumpRom, readBack) >= 0 || !run.runJob(false)) {
        say(CommandLineTexts::tr("Verify: the cartridge could not be read back."));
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
                say(CommandLineTexts::tr("Verify failed: %1 differs at offset 0x%2 (image 0x%3, cartridge 0x%4).")
                        .arg(QLatin1String(part.name))
                        .arg(i, 0, 16)
                        .arg(want & 0xFF, 2, 16, QLatin1Char('0'))
                        .arg(have & 0xFF, 2, 16, QLatin1Char('0')));
                return kJobFailed;
            }
        }
    }
    say(CommandLineTexts::tr("Verify: PRG and CHR match the image."));
    return kSuccess;
}

} // namespace

int flashCartridge(const Request& request)
{
    JobRun run(request);
    const QString file = QFileInfo(request.file).absoluteFilePath();
    int32_t mapper = 0;
    const QStringList problem = flashImageProblem(file, &mapper);
    if (!problem.isEmpty()) {
        say(problem);
        return kJobFailed;
    }
    // As the window does: the image's mapper picks the script.
    run.settings().mapper = mapper;
    int status = run.prepare(JobOperation::FlashRom, file);
    if (status >= 0)
        return status;
    status = run.finishJob();
    if (status != kSuccess || !run.request().verify)
        return status;
    return verify(run, file);
}

} // namespace cli
