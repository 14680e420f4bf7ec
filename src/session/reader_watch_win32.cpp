#include "session/reader_watch.h"

#include <windows.h>
// After windows.h, which it needs.
#include <dbt.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include "device/transport.h"
#include "platform/volumes.h"
#include "session/volume_news_win32.h"

namespace {

// The look at a volume for the reader's files, for the drive behind a letter as the device link
// would find it; a letter without a removable folder to look at is known but no reader.
WatchedVolume look(char letter)
{
    WatchedVolume volume;
    volume.letter = letter;
    platform::Drive drive;
    if (!platform::lookupDrive(letter, &drive) || drive.type != platform::DriveType::Removable
        || drive.rootFolder.empty())
        return volume;
    volume.mountPoint = drive.rootFolder;
    // Windows has no time box: the look runs here, three attribute reads.
    volume.reader = holdsReaderFiles(drive.rootFolder, 0);
    return volume;
}

} // namespace

std::string lettersOfUnitMask(uint32_t unitMask)
{
    std::string letters;
    for (int bit = 0; bit < 26; ++bit) {
        if (unitMask & (1u << bit))
            letters += static_cast<char>('A' + bit);
    }
    return letters;
}

bool volumeNewsOf(unsigned message, uintptr_t wParam, intptr_t lParam, VolumeNews* news)
{
    if (message != WM_DEVICECHANGE || (wParam != DBT_DEVICEARRIVAL && wParam != DBT_DEVICEREMOVECOMPLETE)
        || lParam == 0)
        return false;
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(lParam);
    if (header->dbch_devicetype != DBT_DEVTYP_VOLUME || header->dbch_size < sizeof(DEV_BROADCAST_VOLUME))
        return false;
    const auto* volume = reinterpret_cast<const DEV_BROADCAST_VOLUME*>(lParam);
    news->arrived = wParam == DBT_DEVICEARRIVAL;
    news->letters = lettersOfUnitMask(volume->dbcv_unitmask);
    return !news->letters.empty();
}

bool holdsReaderFiles(const std::string& folder, uint32_t)
{
    // A drive without a medium answers at once instead of asking the user for one.
    DWORD before = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS, &before);
    std::string root = folder;
    if (!root.empty() && root.back() != '\\' && root.back() != '/')
        root += '\\';
    bool all = true;
    for (const char* name : {device::kCommandFile, device::kStatusFile, device::kDataWindow}) {
        const std::wstring path = QString::fromStdString(root + name).toStdWString();
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES
            || (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))) {
            all = false;
            break;
        }
    }
    SetThreadErrorMode(before, nullptr);
    return all;
}

// The news comes to the program's windows; the filter sees every message before Qt does.
class ReaderWatch::Source : public QAbstractNativeEventFilter {
public:
    explicit Source(ReaderWatch* watch) : watch_(watch)
    {
        if (QCoreApplication* application = QCoreApplication::instance()) {
            application->installNativeEventFilter(this);
            installed_ = true;
        }
    }
    ~Source() override
    {
        if (installed_ && QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    bool watching() const { return installed_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, long*) override
    {
        if (eventType != "windows_generic_MSG" && eventType != "windows_dispatcher_MSG")
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        VolumeNews news;
        if (volumeNewsOf(msg->message, msg->wParam, msg->lParam, &news))
            takeNews(news);
        // Others may want the news too.
        return false;
    }

private:
    // A letter that comes is a new volume whatever was there before, and is looked at; one that
    // goes needs no look.
    void takeNews(const VolumeNews& news)
    {
        for (char letter : news.letters) {
            if (news.arrived)
                watch_->known_.erase(static_cast<uint64_t>(letter));
        }
        std::map<uint64_t, WatchedVolume> now = watch_->known_;
        for (char letter : news.letters) {
            if (news.arrived)
                now[static_cast<uint64_t>(letter)] = look(letter);
            else
                now.erase(static_cast<uint64_t>(letter));
        }
        watch_->changeTo(std::move(now));
    }

    ReaderWatch* watch_;
    bool installed_ = false;
};

ReaderWatch::ReaderWatch(QObject* parent) : QObject(parent)
{
    for (const platform::Drive& drive : platform::currentDrives()) {
        if (drive.type == platform::DriveType::Removable)
            known_[static_cast<uint64_t>(drive.letter)] = look(drive.letter);
    }
    source_ = std::make_unique<Source>(this);
}

ReaderWatch::~ReaderWatch() = default;

bool ReaderWatch::watching() const
{
    return source_->watching();
}
