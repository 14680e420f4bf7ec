#include "session/reader_watch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSocketNotifier>

#include "device/transport.h"
#include "platform/time_box.h"
#include "platform/volumes.h"

namespace {

// A new volume that takes longer than this over three names is not taken for a reader.
constexpr uint32_t kLookMilliseconds = 2000;

// The removable volumes now, by mount id; only those not in known are looked at.
std::map<uint64_t, WatchedVolume> look(const std::map<uint64_t, WatchedVolume>& known)
{
    std::map<uint64_t, WatchedVolume> now;
    for (const platform::Drive& drive : platform::systemDrives()) {
        const auto before = known.find(drive.mountId);
        if (before != known.end() && before->second.mountPoint == drive.rootFolder) {
            now[drive.mountId] = before->second;
            continue;
        }
        WatchedVolume volume;
        volume.letter = drive.letter;
        volume.mountPoint = drive.rootFolder;
        volume.reader = holdsReaderFiles(drive.rootFolder, kLookMilliseconds);
        now[drive.mountId] = volume;
    }
    return now;
}

} // namespace

bool holdsReaderFiles(const std::string& folder, uint32_t milliseconds)
{
    const auto work = [&folder] {
        for (const char* name : {device::kCommandFile, device::kStatusFile, device::kDataWindow}) {
            struct stat st;
            if (::lstat((folder + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
                return std::string("0");
        }
        return std::string("1");
    };
    std::string answer;
    return platform::runTimeBoxed(work, milliseconds, &answer) == platform::TimeBoxOutcome::Answered
           && answer == "1";
}

class ReaderWatch::Source {
public:
    explicit Source(ReaderWatch* watch)
    {
        mountTable_ = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
        if (mountTable_ < 0)
            return;
        // POLLPRI is what Qt waits for on an exception notifier.
        notifier_ = new QSocketNotifier(mountTable_, QSocketNotifier::Exception, watch);
        QObject::connect(notifier_, &QSocketNotifier::activated, watch,
                         [watch] { watch->changeTo(look(watch->known_)); });
    }
    ~Source()
    {
        delete notifier_;
        if (mountTable_ >= 0)
            ::close(mountTable_);
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    bool watching() const { return notifier_ != nullptr; }

private:
    int mountTable_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

ReaderWatch::ReaderWatch(QObject* parent) : QObject(parent)
{
    known_ = look(known_);
    source_ = std::make_unique<Source>(this);
}

ReaderWatch::~ReaderWatch() = default;

bool ReaderWatch::watching() const
{
    return source_->watching();
}
