#include "script/child_confinement.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace script {
namespace {

// Landlock's interface as the kernel defines it. The C library's header on older systems lacks
// the later access rights and fields, so ours are spelt out here.
constexpr uint64_t kFsExecute = 1ull << 0;
constexpr uint64_t kFsWriteFile = 1ull << 1;
constexpr uint64_t kFsReadFile = 1ull << 2;
constexpr uint64_t kFsReadDir = 1ull << 3;
constexpr uint64_t kFsAbi1 = (1ull << 13) - 1;  // execute .. make symbolic link
constexpr uint64_t kFsRefer = 1ull << 13;       // ABI 2
constexpr uint64_t kFsTruncate = 1ull << 14;    // ABI 3
constexpr uint64_t kFsIoctlDev = 1ull << 15;    // ABI 5
// What a rule on a file (not a folder) may allow.
constexpr uint64_t kFsFileRights = kFsExecute | kFsWriteFile | kFsReadFile | kFsTruncate | kFsIoctlDev;
constexpr uint64_t kNetTcp = (1ull << 0) | (1ull << 1);  // ABI 4: bind and connect
constexpr uint64_t kScopes = (1ull << 0) | (1ull << 1);  // ABI 6: abstract unix sockets, signals
constexpr uint32_t kCreateRulesetVersion = 1u << 0;
constexpr int kRulePathBeneath = 1;

struct RulesetAttr {
    uint64_t handledAccessFs = 0;
    uint64_t handledAccessNet = 0;
    uint64_t scoped = 0;
};

struct __attribute__((packed)) PathBeneathAttr {
    uint64_t allowedAccess;
    int32_t parentFd;
};

class Ruleset {
public:
    Ruleset(int fd, uint64_t handled) : fd_(fd), handled_(handled) {}
    ~Ruleset() { ::close(fd_); }

    // A path that is not there adds nothing: whatever would reach through it fails as it would anyway.
    bool allow(const std::string& path, uint64_t access, std::string* why)
    {
        // Left open for the process's life: an entry of /proc is made afresh once its dentry is
        // dropped, and a fresh one would no longer be the one the rule names.
        const int fd = ::open(path.c_str(), O_PATH | O_CLOEXEC);
        if (fd < 0)
            return true;
        struct stat st;
        if (::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode))
            access &= kFsFileRights;
        const PathBeneathAttr rule{access & handled_, fd};
        if (rule.allowedAccess == 0 || syscall(SYS_landlock_add_rule, fd_, kRulePathBeneath, &rule, 0) == 0)
            return true;
        *why = path + ": " + std::strerror(errno);
        return false;
    }

    bool restrictSelf(std::string* why)
    {
        if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || syscall(SYS_landlock_restrict_self, fd_, 0) != 0) {
            *why = std::strerror(errno);
            return false;
        }
        return true;
    }

private:
    int fd_;
    uint64_t handled_;
};

std::string folderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The mapper script's folder, as named and as it resolves (a script may be a link into another).
bool allowScriptFolder(Ruleset& rules, const std::string& scriptPath, std::string* why)
{
    const uint64_t read = kFsReadFile | kFsReadDir;
    if (!rules.allow(folderOf(scriptPath), read, why))
        return false;
    char resolved[PATH_MAX];
    return !realpath(scriptPath.c_str(), resolved) || rules.allow(folderOf(resolved), read, why);
}

// The reader's files. The device link finds a file's spelling by listing the root, and keeps to
// the reader's volume by the mount table, which names the reader's disk removable through sysfs.
bool allowReader(Ruleset& rules, const platform::Drive& reader, std::string* why)
{
    if (!rules.allow(reader.rootFolder, kFsReadFile | kFsWriteFile | kFsTruncate | kFsReadDir, why))
        return false;
    if (reader.mountId == 0)
        return true;  // a folder standing in for the drive: no mount table is read
    if (!rules.allow("/proc/self/mountinfo", kFsReadFile, why))
        return false;
    struct stat root;
    if (::stat(reader.rootFolder.c_str(), &root) != 0 || major(root.st_dev) == 0)
        return true;  // no block device behind it
    const std::string link =
        "/sys/dev/block/" + std::to_string(major(root.st_dev)) + ":" + std::to_string(minor(root.st_dev));
    char device[PATH_MAX];
    if (!realpath(link.c_str(), device))
        return true;
    // A partition's disk, one folder up, holds the removable flag and the block size.
    return rules.allow(device, kFsReadFile, why) && rules.allow(folderOf(device), kFsReadFile, why);
}

} // namespace

Confinement confineScriptProcess(const std::string& scriptPath, const platform::Drive* reader, std::string* why)
{
    const long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, kCreateRulesetVersion);
    if (abi < 1) {
        *why = std::strerror(errno);
        return Confinement::Unavailable;
    }
    RulesetAttr attributes;
    attributes.handledAccessFs = kFsAbi1 | (abi >= 2 ? kFsRefer : 0) | (abi >= 3 ? kFsTruncate : 0)
                                 | (abi >= 5 ? kFsIoctlDev : 0);
    attributes.handledAccessNet = abi >= 4 ? kNetTcp : 0;
    attributes.scoped = abi >= 6 ? kScopes : 0;
    // A kernel that knows a shorter structure accepts ours as long as what it does not know is zero.
    const long fd = syscall(SYS_landlock_create_ruleset, &attributes, sizeof attributes, 0);
    if (fd < 0) {
        *why = std::strerror(errno);
        return Confinement::Failed;
    }
    Ruleset rules(static_cast<int>(fd), attributes.handledAccessFs);
    if (!allowScriptFolder(rules, scriptPath, why) || (reader && !allowReader(rules, *reader, why))
        || !rules.restrictSelf(why))
        return Confinement::Failed;
    return Confinement::Confined;
}

} // namespace script
