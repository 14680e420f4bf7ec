#define FUSE_USE_VERSION 35
#include "vreader/fuse_volume.h"

#include <fuse.h>
#include <fuse_lowlevel.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sstream>
#include <strings.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "device/command_sector.h"
#include "device/device_link.h"
#include "platform/mount_table.h"

namespace vreader {

struct FuseVolume::State {
    std::shared_ptr<devsim::VirtualReader> reader;
    std::mutex mutex;
    uint64_t commandLength = 0;  // what a stat of the command file reports
    time_t mountTime = 0;
    std::atomic<uint64_t> requests{0};
    std::atomic<uint64_t> transfers{0};
};

namespace {

enum class Entry { Root, Command, Status, DataWindow, None };

const char* const kNames[] = {device::kCommandFile, device::kStatusFile, device::kDataWindow};

// The device's FAT volume does not care about case.
Entry entryOf(const char* path)
{
    if (std::strcmp(path, "/") == 0)
        return Entry::Root;
    if (path[0] != '/')
        return Entry::None;
    if (strcasecmp(path + 1, device::kCommandFile) == 0)
        return Entry::Command;
    if (strcasecmp(path + 1, device::kStatusFile) == 0)
        return Entry::Status;
    if (strcasecmp(path + 1, device::kDataWindow) == 0)
        return Entry::DataWindow;
    return Entry::None;
}

const char* nameOf(Entry entry)
{
    switch (entry) {
    case Entry::Command:
        return device::kCommandFile;
    case Entry::Status:
        return device::kStatusFile;
    case Entry::DataWindow:
        return device::kDataWindow;
    default:
        return "";
    }
}

FuseVolume::State& state()
{
    return *static_cast<FuseVolume::State*>(fuse_get_context()->private_data);
}

// Bytes of the command file that have not yet made a whole sector; the kernel splits large writes
// at page multiples, so this only fills when a writer sends odd lengths.
struct OpenCommandFile {
    std::vector<uint8_t> pending;
};

void* onInit(fuse_conn_info* conn, fuse_config* config)
{
    // Every read and write must reach the reader: no page cache, no cached sizes or names.
    config->direct_io = 1;
    config->kernel_cache = 0;
    config->attr_timeout = 0;
    config->entry_timeout = 0;
    config->negative_timeout = 0;
    // Commands are carried out in the order the writer sent them, one chunk after the other.
    conn->want &= ~(FUSE_CAP_ASYNC_DIO | FUSE_CAP_WRITEBACK_CACHE | FUSE_CAP_ASYNC_READ);
    // Requests are taken with read(), not splice(): libfuse reads the device again after a read that
    // fails with ENOENT (a request that went away while it was being taken), but leaves its loop
    // when a splice fails that way. Sectors are small; splicing saves nothing here.
    conn->want &= ~(FUSE_CAP_SPLICE_READ | FUSE_CAP_SPLICE_WRITE | FUSE_CAP_SPLICE_MOVE);
    return fuse_get_context()->private_data;
}

int onGetattr(const char* path, struct stat* st, fuse_file_info*)
{
    FuseVolume::State& s = state();
    std::memset(st, 0, sizeof *st);
    st->st_uid = getuid();
    st->st_gid = getgid();
    st->st_mtime = st->st_atime = st->st_ctime = s.mountTime;
    const Entry entry = entryOf(path);
    switch (entry) {
    case Entry::Root:
        st->st_mode = S_IFDIR | 0755;
        st->st_nlink = 2;
        return 0;
    case Entry::Command: {
        std::lock_guard<std::mutex> lock(s.mutex);
        st->st_mode = S_IFREG | 0666;
        st->st_size = static_cast<off_t>(s.commandLength);
        break;
    }
    case Entry::Status:
        if (!s.reader->hasFile(device::kStatusFile))
            return -ENOENT;
        st->st_mode = S_IFREG | 0444;
        st->st_size = devsim::VirtualReader::kStatusFileSize;
        break;
    case Entry::DataWindow:
        st->st_mode = S_IFREG | 0444;
        st->st_size = devsim::VirtualReader::kDataWindowSize;
        break;
    case Entry::None:
        return -ENOENT;
    }
    st->st_nlink = 1;
    st->st_blksize = 512;
    st->st_blocks = (st->st_size + 511) / 512;
    return 0;
}

int onReaddir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags)
{
    if (entryOf(path) != Entry::Root)
        return -ENOTDIR;
    fill(buffer, ".", nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
    fill(buffer, "..", nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
    for (const char* name : kNames) {
        if (state().reader->hasFile(name))
            fill(buffer, name, nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
    }
    return 0;
}

int openEntry(const char* path, fuse_file_info* fi, bool creating)
{
    FuseVolume::State& s = state();
    const Entry entry = entryOf(path);
    const bool writing = (fi->flags & O_ACCMODE) != O_RDONLY;
    fi->direct_io = 1;
    fi->keep_cache = 0;
    switch (entry) {
    case Entry::Command:
        if (writing) {
            if (!s.reader->beginWrite(device::kCommandFile))
                return -EACCES;
            fi->fh = reinterpret_cast<uint64_t>(new OpenCommandFile);
            if (creating || (fi->flags & O_TRUNC)) {
                std::lock_guard<std::mutex> lock(s.mutex);
                s.commandLength = 0;
            }
        }
        return 0;
    case Entry::Status:
    case Entry::DataWindow:
        if (writing || creating)
            return -EACCES;
        if (!s.reader->hasFile(nameOf(entry)))
            return -ENOENT;
        return 0;
    case Entry::Root:
        return -EISDIR;
    case Entry::None:
        break;
    }
    // Nothing else can be created on the reader's drive.
    return creating ? -EACCES : -ENOENT;
}

int onOpen(const char* path, fuse_file_info* fi)
{
    return openEntry(path, fi, false);
}

int onCreate(const char* path, mode_t, fuse_file_info* fi)
{
    return openEntry(path, fi, true);
}

int onRead(const char* path, char* buffer, size_t size, off_t offset, fuse_file_info*)
{
    const Entry entry = entryOf(path);
    if (entry == Entry::Command)
        return 0;  // the command file reads as empty: the device keeps nothing there
    if (entry != Entry::Status && entry != Entry::DataWindow)
        return -ENOENT;
    const int64_t got = state().reader->readAt(nameOf(entry), static_cast<uint64_t>(offset),
                                               reinterpret_cast<uint8_t*>(buffer), static_cast<uint32_t>(size));
    return got < 0 ? -EIO : static_cast<int>(got);
}

int onWrite(const char* path, const char* data, size_t size, off_t offset, fuse_file_info* fi)
{
    if (entryOf(path) != Entry::Command || !fi->fh)
        return -EACCES;
    FuseVolume::State& s = state();
    auto* open = reinterpret_cast<OpenCommandFile*>(fi->fh);
    const auto* bytes = reinterpret_cast<const uint8_t*>(data);
    // Each write is carried out before it returns, so the writer's next access sees its effect.
    std::vector<uint8_t>& pending = open->pending;
    pending.insert(pending.end(), bytes, bytes + size);
    const size_t whole = pending.size() - pending.size() % sector::kSize;
    if (whole) {
        if (s.reader->writeAt(device::kCommandFile, static_cast<uint64_t>(offset), pending.data(),
                              static_cast<uint32_t>(whole))
            < 0)
            return -EIO;
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(whole));
    }
    std::lock_guard<std::mutex> lock(s.mutex);
    s.commandLength = std::max<uint64_t>(s.commandLength, static_cast<uint64_t>(offset) + size);
    return static_cast<int>(size);
}

int onTruncate(const char* path, off_t size, fuse_file_info*)
{
    if (entryOf(path) != Entry::Command)
        return -EACCES;
    FuseVolume::State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.commandLength = static_cast<uint64_t>(size);
    return 0;
}

int onRelease(const char* path, fuse_file_info* fi)
{
    if (entryOf(path) == Entry::Command && fi->fh) {
        // A trailing part of a sector is never carried out, as the device ignores it.
        delete reinterpret_cast<OpenCommandFile*>(fi->fh);
        fi->fh = 0;
    }
    return 0;
}

int onFsync(const char*, int, fuse_file_info*)
{
    return 0;  // every write is carried out before it returns
}

int onChmod(const char* path, mode_t, fuse_file_info*)
{
    return entryOf(path) == Entry::None ? -ENOENT : 0;
}

int onChown(const char* path, uid_t, gid_t, fuse_file_info*)
{
    return entryOf(path) == Entry::None ? -ENOENT : 0;
}

int onUtimens(const char* path, const timespec*, fuse_file_info*)
{
    return entryOf(path) == Entry::None ? -ENOENT : 0;
}

int onStatfs(const char*, struct statvfs* st)
{
    std::memset(st, 0, sizeof *st);
    st->f_bsize = 512;
    st->f_frsize = 512;
    st->f_namemax = 255;
    return 0;
}

// The device ("major:minor") of the topmost mount at an absolute path; empty when none.
std::string mountedDevice(const std::string& path)
{
    std::ifstream in("/proc/self/mountinfo");
    std::string line;
    std::string device;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string id, parent, dev, root, point;
        if (fields >> id >> parent >> dev >> root >> point && platform::unescapeMountField(point) == path)
            device = dev;
    }
    return device;
}

// Whether the kernel has ended the connection (an abort, or the folder was unmounted).
bool connectionEnded(fuse* f)
{
    pollfd p = {fuse_session_fd(fuse_get_session(f)), 0, 0};
    return p.fd >= 0 && ::poll(&p, 1, 0) == 1 && (p.revents & POLLERR);
}

// A lazy unmount: directly as root, else through fusermount3 as libfuse does it.
void detachMount(const std::string& path)
{
    if (geteuid() == 0) {
        ::umount2(path.c_str(), MNT_DETACH);
        return;
    }
    const pid_t child = fork();
    if (child == 0) {
        execlp("fusermount3", "fusermount3", "-u", "-z", path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    while (child > 0 && waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// A FUSE mount may cover a file or a folder's contents; the reader's drive is an empty folder only,
// so that nothing of the user's is hidden under it.
bool checkMountPoint(const std::string& path, std::string* error)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        *error = "cannot mount on " + path + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        *error = "cannot mount on " + path + ": it is not a folder";
        return false;
    }
    DIR* folder = ::opendir(path.c_str());
    if (!folder) {
        *error = "cannot mount on " + path + ": " + std::strerror(errno);
        return false;
    }
    bool empty = true;
    while (const dirent* entry = ::readdir(folder)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            empty = false;
            break;
        }
    }
    ::closedir(folder);
    if (!empty)
        *error = "cannot mount on " + path + ": the folder is not empty";
    return empty;
}

// Interrupts the loop's read of the FUSE device; the handler itself has nothing to do.
constexpr int kWakeSignal = SIGUSR2;

void installWakeHandler()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        sigaction(kWakeSignal, nullptr, &action);
        if (action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN)
            return;  // the program's own handler interrupts the read as well
        action = {};
        action.sa_handler = [](int) {};
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;  // no SA_RESTART: the read must fail with EINTR
        sigaction(kWakeSignal, &action, nullptr);
    });
}

// A folder opens and closes as libfuse would without these; they are here to be counted.
int onOpendir(const char*, fuse_file_info*)
{
    return 0;
}

int onReleasedir(const char*, fuse_file_info*)
{
    return 0;
}

// A handler that counts the request it serves, and the reads and writes among them.
template <typename Handler, Handler handler, bool transfer = false>
struct Counted;
template <typename... Args, int (*handler)(Args...), bool transfer>
struct Counted<int (*)(Args...), handler, transfer> {
    static int serve(Args... args)
    {
        FuseVolume::State& s = state();
        s.requests.fetch_add(1, std::memory_order_relaxed);
        if (transfer)
            s.transfers.fetch_add(1, std::memory_order_relaxed);
        return handler(args...);
    }
};

template <auto handler, bool transfer = false>
constexpr auto counted()
{
    return &Counted<decltype(handler), handler, transfer>::serve;
}

fuse_operations operations()
{
    fuse_operations ops{};
    ops.init = onInit;
    ops.getattr = counted<onGetattr>();
    ops.readdir = counted<onReaddir>();
    ops.opendir = counted<onOpendir>();
    ops.releasedir = counted<onReleasedir>();
    ops.open = counted<onOpen>();
    ops.create = counted<onCreate>();
    ops.read = counted<onRead, true>();
    ops.write = counted<onWrite, true>();
    ops.truncate = counted<onTruncate>();
    ops.release = counted<onRelease>();
    ops.fsync = counted<onFsync>();
    ops.chmod = counted<onChmod>();
    ops.chown = counted<onChown>();
    ops.utimens = counted<onUtimens>();
    ops.statfs = counted<onStatfs>();
    return ops;
}

} // namespace

FuseVolume::FuseVolume(std::shared_ptr<devsim::VirtualReader> reader) : state_(std::make_unique<State>())
{
    state_->reader = std::move(reader);
    state_->mountTime = std::time(nullptr);
}

FuseVolume::~FuseVolume()
{
    unmount();
}

bool FuseVolume::mount(const std::string& mountPoint, const MountOptions& options, std::string* error)
{
    if (fuse_) {
        *error = "already mounted at " + mountPoint_;
        return false;
    }
    if (!checkMountPoint(mountPoint, error))
        return false;
    std::vector<std::string> words = {"cartovex-vreader", "-o", "fsname=cartovex,subtype=cartovex-vreader"};
    if (options.allowOther) {
        words.push_back("-o");
        words.push_back("allow_other");
    }
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    fuse_args args = FUSE_ARGS_INIT(static_cast<int>(argv.size()), argv.data());
    const fuse_operations ops = operations();
    fuse* f = fuse_new(&args, &ops, sizeof ops, state_.get());
    fuse_opt_free_args(&args);
    if (!f) {
        *error = "the FUSE options were refused";
        return false;
    }
    // Resolved before the mount: afterwards a look at the folder would wait for this process.
    char* resolved = ::realpath(mountPoint.c_str(), nullptr);
    const std::string absolute = resolved ? resolved : mountPoint;
    std::free(resolved);
    if (fuse_mount(f, mountPoint.c_str()) != 0) {
        fuse_destroy(f);
        *error = "cannot mount " + mountPoint + " (is /dev/fuse usable and the folder empty?)";
        return false;
    }
    fuse_ = f;
    mountPoint_ = mountPoint;
    absoluteMountPoint_ = absolute;
    device_ = mountedDevice(absolute);
    return true;
}

bool FuseVolume::serve()
{
    if (!fuse_)
        return false;
    start();
    const sigset_t stop = stopSignals();
    while (!loopEnded_) {
        // The wait wakes now and then to see whether the loop ended on its own.
        const timespec tick = {0, 100 * 1000 * 1000};
        if (sigtimedwait(&stop, nullptr, &tick) > 0)
            break;
    }
    unmount();
    return !gaveUp_;
}

sigset_t FuseVolume::stopSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

void FuseVolume::start()
{
    if (fuse_ && !loop_.joinable()) {
        installWakeHandler();
        stopping_ = false;
        loopEnded_ = false;
        gaveUp_ = false;
        loop_ = std::thread([this] { runLoop(); });
    }
}

void FuseVolume::runLoop()
{
    using Clock = std::chrono::steady_clock;
    // Failures in a row, each within a second of the one before, after which serving gives up.
    constexpr int kFailuresToGiveUp = 100;
    int failures = 0;
    // unmount() wakes this thread with the signal whatever the mask it was started with.
    sigset_t wake;
    sigemptyset(&wake);
    sigaddset(&wake, kWakeSignal);
    pthread_sigmask(SIG_UNBLOCK, &wake, nullptr);
    for (;;) {
        const Clock::time_point began = Clock::now();
        const int result = fuse_loop(fuse_);
        // 0 or more: asked to stop, or the kernel ended the connection (the folder was unmounted).
        if (stopping_ || result >= 0)
            break;
        if (result == -ECONNABORTED) {
            std::fprintf(stderr, "cartovex-vreader: the kernel aborted the FUSE connection\n");
            gaveUp_ = true;
            break;
        }
        // libfuse leaves its loop when one read of the device fails, though the mount is still
        // there and the next read would work: serve on rather than unmount under a user's job.
        if (Clock::now() - began > std::chrono::seconds(1))
            failures = 0;
        if (++failures >= kFailuresToGiveUp) {
            std::fprintf(stderr, "cartovex-vreader: reading the FUSE device keeps failing (%s); giving up\n",
                         std::strerror(-result));
            gaveUp_ = true;
            break;
        }
        std::fprintf(stderr, "cartovex-vreader: reading the FUSE device failed (%s); serving on\n",
                     std::strerror(-result));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    loopEnded_ = true;
}

void FuseVolume::unmount()
{
    if (!fuse_)
        return;
    stopping_ = true;
    const bool ended = connectionEnded(fuse_);
    fuse_exit(fuse_);
    fuse_unmount(fuse_);
    // Detaching the mount ends the kernel's connection, which ends a loop blocked on it, but only
    // when no other mount namespace holds a copy of the mount (a service with a private /tmp, a
    // container, unshare -m): then the read of the device waits on. Interrupted, libfuse sees that
    // it was asked to exit; the signal is sent again in case it came before the read began. Once the
    // loop has let go of the device, the kernel ends the connection for the copies too.
    if (loop_.joinable()) {
        const auto grace = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        while (!loopEnded_ && std::chrono::steady_clock::now() < grace)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        while (!loopEnded_) {
            pthread_kill(loop_.native_handle(), kWakeSignal);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        loop_.join();
    }
    fuse_destroy(fuse_);
    fuse_ = nullptr;
    // libfuse does not unmount once the connection has ended, so a connection the kernel aborted
    // (by hand, or a request that outlived a FUSE request timeout) would leave a dead folder
    // mounted. Detach it, if the mount there is still this one.
    if (ended && !device_.empty() && mountedDevice(absoluteMountPoint_) == device_) {
        std::fprintf(stderr, "cartovex-vreader: the kernel aborted the FUSE connection; detaching %s\n",
                     absoluteMountPoint_.c_str());
        detachMount(absoluteMountPoint_);
        gaveUp_ = true;
    }
}

FuseVolume::Served FuseVolume::served() const
{
    return {state_->requests.load(), state_->transfers.load()};
}

bool fuseUsable(std::string* reason)
{
    const int fd = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        *reason = std::string("/dev/fuse cannot be opened: ") + std::strerror(errno);
        return false;
    }
    ::close(fd);
    if (getuid() != 0 && access("/usr/bin/fusermount3", X_OK) != 0 && access("/bin/fusermount3", X_OK) != 0) {
        *reason = "fusermount3 is missing (install fuse3)";
        return false;
    }
    return true;
}

} // namespace vreader
