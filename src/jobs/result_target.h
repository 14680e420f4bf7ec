// The file a result replaces, found the way the kernel walks a path, one name at a time, and held
// by its folder so that the folder cannot be swapped for a link while the result is written.
//
// On Windows the path is made whole the way the system makes it (GetFullPathNameW); a target that
// is a link is replaced where it leads, and the folder is held open without delete sharing, so
// that it can be neither renamed nor removed while the result is written.
#pragma once

#ifdef _WIN32
#include <cstdint>
#else
#include <sys/stat.h>
#endif

#include <QByteArray>
#include <QList>
#include <QString>

// The kernel follows no more links than this in one lookup.
constexpr int kMaxLinkHops = 40;

class ResultTarget {
public:
    // Walks path. A symbolic link is followed, at every step, only where the kernel's rule for
    // sticky folders would let the caller follow it: in a folder anyone may write to with the
    // sticky bit, only a link of the caller's own or of the folder's owner. A loop, a chain longer
    // than kMaxLinkHops, a target that is no regular file, a read-only target and a folder that
    // takes no new files are refused.
    explicit ResultTarget(const QString& path);
    ~ResultTarget();
    ResultTarget(const ResultTarget&) = delete;
    ResultTarget& operator=(const ResultTarget&) = delete;

    // Why no result may go there, as a reason line; empty when it may.
    const QString& problem() const { return problem_; }
    // Whether a file is there now.
    bool exists() const { return exists_; }
#ifdef _WIN32
    // The folder's full path and the result's name in it.
    const QString& folderPath() const { return folderPath_; }
    const QString& name() const { return name_; }
    // The earlier file's attributes (FILE_ATTRIBUTE_...), when there is one.
    uint32_t attributes() const { return attributes_; }
    // A new file beside the target under a fresh name, open for writing with flags added to the
    // create call; INVALID_HANDLE_VALUE on failure, GetLastError() saying why.
    void* createBeside(uint32_t flags, QString* name) const;
#else
    // The folder the result goes into (opened with O_PATH), the result's name there, and the
    // folder's path as found.
    int folder() const { return folder_; }
    const QByteArray& name() const { return name_; }
    const QByteArray& folderPath() const { return folderPath_; }
    // The earlier file's status, when there is one.
    const struct stat& status() const { return status_; }
#endif

private:
#ifdef _WIN32
    bool find(const QString& path);
    void judgeTarget(const QString& path);

    void* folder_ = nullptr;
    QString folderPath_;
    QString name_;
    uint32_t attributes_ = 0;
#else
    bool walk(const QString& path);
    bool enterFolder(const QByteArray& name);
    bool followLink(const QByteArray& name, const struct stat& link, const QString& path, QList<QByteArray>* rest);
    void judgeTarget(const QString& path);

    int folder_ = -1;
    QByteArray name_;
    QByteArray folderPath_;
    struct stat status_ = {};
    int hops_ = 0;
#endif
    bool exists_ = false;
    QString problem_;
};

