// The file a result replaces, found the way the kernel walks a path, one name at a time, and held
// by its folder so that the folder cannot be swapped for a link while the result is written.
#pragma once

#include <sys/stat.h>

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
    // The folder the result goes into (opened with O_PATH), the result's name there, and the
    // folder's path as found.
    int folder() const { return folder_; }
    const QByteArray& name() const { return name_; }
    const QByteArray& folderPath() const { return folderPath_; }
    // Whether a file is there now, and its status then.
    bool exists() const { return exists_; }
    const struct stat& status() const { return status_; }

private:
    bool walk(const QString& path);
    bool enterFolder(const QByteArray& name);
    bool followLink(const QByteArray& name, const struct stat& link, const QString& path, QList<QByteArray>* rest);
    void judgeTarget(const QString& path);

    int folder_ = -1;
    QByteArray name_;
    QByteArray folderPath_;
    bool exists_ = false;
    struct stat status_ = {};
    int hops_ = 0;
    QString problem_;
};

