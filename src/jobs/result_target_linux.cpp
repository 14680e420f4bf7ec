#include "jobs/result_target.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QList>

#include "jobs/printable_path.h"
#include "jobs/text_contexts.h"

namespace {

QString shown(const QByteArray& path)
{
    return printablePath(QFile::decodeName(path));
}

QString cannotWrite(const QString& path, int error)
{
    const QString why = qt_error_string(error);
    return FamicomThreadTexts::tr("%1 cannot be written: %2.").arg(printablePath(path), why);
}

QByteArray joined(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QList<QByteArray> components(const QByteArray& path)
{
    QList<QByteArray> parts = path.split('/');
    parts.removeAll(QByteArray());
    return parts;
}

} // namespace

ResultTarget::ResultTarget(const QString& path)
{
    if (walk(path))
        judgeTarget(path);
}

ResultTarget::~ResultTarget()
{
    if (folder_ >= 0)
        ::close(folder_);
}

bool ResultTarget::walk(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty()) {
        problem_ = FamicomThreadTexts::tr("No file name was given.");
        return false;
    }
    if (encoded.startsWith('/')) {
        folderPath_ = "/";
    } else {
        char* cwd = ::getcwd(nullptr, 0);
        folderPath_ = cwd ? QByteArray(cwd) : QByteArray(".");
        std::free(cwd);
    }
    folder_ = ::open(folderPath_.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
        problem_ = FamicomThreadTexts::tr("The folder %1 does not exist.").arg(shown(folderPath_));
        return false;
    }
    // "name/" names a folder, which is never a result.
    if (encoded.endsWith('/')) {
        problem_ = FamicomThreadTexts::tr("%1 is not a regular file.").arg(printablePath(path));
        return false;
    }
    QList<QByteArray> rest = components(encoded);
    while (!rest.isEmpty()) {
        const QByteArray part = rest.takeFirst();
        const bool last = rest.isEmpty();
        if (part == "." || part == "..") {
            if (last) {
                problem_ = FamicomThreadTexts::tr("%1 is not a regular file.").arg(printablePath(path));
                return false;
            }
            if (part == ".." && !enterFolder(part))
                return false;
            continue;
        }
        struct stat st;
        if (::fstatat(folder_, part.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            const int error = errno;
            if (error == ENOENT && last) {
                name_ = part;
                return true;
            }
            if (error == ENOENT) {
                problem_ =
                    FamicomThreadTexts::tr("The folder %1 does not exist.").arg(shown(joined(folderPath_, part)));
            } else {
                problem_ = cannotWrite(path, error);
            }
            return false;
        }
        if (S_ISLNK(st.st_mode)) {
            if (!followLink(part, st, path, &rest))
                return false;
            continue;
        }
        if (last) {
            name_ = part;
            exists_ = true;
            status_ = st;
            return true;
        }
        if (!S_ISDIR(st.st_mode)) {
            problem_ = FamicomThreadTexts::tr("The folder %1 does not exist.").arg(shown(joined(folderPath_, part)));
            return false;
        }
        if (!enterFolder(part))
            return false;
    }
    // Only "/" itself, or a chain of links that ends there.
    problem_ = FamicomThreadTexts::tr("%1 is not a regular file.").arg(printablePath(path));
    return false;
}

bool ResultTarget::enterFolder(const QByteArray& name)
{
    const int next = ::openat(folder_, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) {
        const int error = errno;
        problem_ = FamicomThreadTexts::tr("The folder %1 cannot be entered: %2.")
                       .arg(shown(joined(folderPath_, name)), qt_error_string(error));
        return false;
    }
    ::close(folder_);
    folder_ = next;
    if (name == "..") {
        const int slash = folderPath_.lastIndexOf('/');
        folderPath_ = slash > 0 ? folderPath_.left(slash) : QByteArray("/");
    } else {
        folderPath_ = joined(folderPath_, name);
    }
    return true;
}

bool ResultTarget::followLink(const QByteArray& name, const struct stat& link, const QString& path,
                              QList<QByteArray>* rest)
{
    const QByteArray linkPath = joined(folderPath_, name);
    if (++hops_ > kMaxLinkHops) {
        problem_ = FamicomThreadTexts::tr("%1 leads through too many symbolic links, or a loop of them.")
                       .arg(printablePath(path));
        return false;
    }
    // The kernel's rule for sticky folders, applied here because the walk follows the links itself:
    // in /tmp and its like, another user's link may lead anywhere the caller can write.
    struct stat folder;
    if (::fstat(folder_, &folder) != 0) {
        problem_ = cannotWrite(path, errno);
        return false;
    }
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    if (shared && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid) {
        problem_ = FamicomThreadTexts::tr("%1 is a symbolic link of another user in a folder anyone may write to; "
                                          "it is not followed.")
                       .arg(shown(linkPath));
        return false;
    }
    QByteArray target(link.st_size > 0 ? link.st_size + 1 : 4096, '\0');
    for (;;) {
        const ssize_t size = ::readlinkat(folder_, name.constData(), target.data(), static_cast<size_t>(target.size()));
        if (size < 0) {
            problem_ = cannotWrite(path, errno);
            return false;
        }
        if (size < target.size()) {
            target.truncate(static_cast<int>(size));
            break;
        }
        target.resize(target.size() * 2);
    }
    if (target.isEmpty()) {
        problem_ = FamicomThreadTexts::tr("The folder %1 does not exist.").arg(shown(linkPath));
        return false;
    }
    if (target.startsWith('/')) {
        const int root = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (root < 0) {
            problem_ = cannotWrite(path, errno);
            return false;
        }
        ::close(folder_);
        folder_ = root;
        folderPath_ = "/";
    }
    // A link to "name/" must end at a folder, which a result never is.
    QList<QByteArray> parts = components(target);
    if (target.endsWith('/') || parts.isEmpty())
        parts.append(".");
    for (int i = parts.size() - 1; i >= 0; --i)
        rest->prepend(parts[i]);
    return true;
}

void ResultTarget::judgeTarget(const QString& path)
{
    // The mode counts even for root, who could write anyway: a file or folder marked read-only is
    // not ours to replace. access() adds a volume that refuses writes.
    if (exists_) {
        if (!S_ISREG(status_.st_mode)) {
            problem_ = FamicomThreadTexts::tr("%1 is not a regular file.").arg(printablePath(path));
            return;
        }
        if ((status_.st_mode & 0222) == 0 || ::faccessat(folder_, name_.constData(), W_OK, 0) != 0) {
            problem_ = FamicomThreadTexts::tr("%1 is read-only.").arg(printablePath(path));
            return;
        }
    }
    // The new file is made beside the target and renamed over it.
    struct stat folder;
    if (::fstat(folder_, &folder) != 0 || (folder.st_mode & 0222) == 0
        || ::faccessat(folder_, ".", W_OK | X_OK, 0) != 0)
        problem_ = FamicomThreadTexts::tr("The folder %1 is not writable.").arg(shown(folderPath_));
}
