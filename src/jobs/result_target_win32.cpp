#include "jobs/result_target.h"

#include <windows.h>

#include <vector>

#include <QCoreApplication>
#include <QRandomGenerator>

#include "jobs/printable_path.h"
#include "jobs/text_contexts.h"

namespace {

// NTFS and FAT take names of up to 255 UTF-16 units.
constexpr int kNameMax = 255;
constexpr int kSuffixLength = 7;  // '.' and six random letters

std::wstring wide(const QString& text)
{
    return text.toStdWString();
}

QString fromWide(const wchar_t* text, size_t length)
{
    return QString::fromWCharArray(text, static_cast<int>(length));
}

QString cannotWrite(const QString& path, DWORD error)
{
    return FamicomThreadTexts::tr("%1 cannot be written: %2.")
        .arg(printablePath(path), qt_error_string(static_cast<int>(error)));
}

bool missing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME
           || error == ERROR_BAD_NETPATH || error == ERROR_NOT_READY;
}

// The whole path as the system makes it of a relative one: ".." and "." taken away by name.
bool fullPath(const QString& path, QString* full)
{
    const std::wstring in = wide(path);
    DWORD size = GetFullPathNameW(in.c_str(), 0, nullptr, nullptr);
    for (int attempt = 0; size != 0 && attempt < 3; ++attempt) {
        std::vector<wchar_t> out(size);
        const DWORD length = GetFullPathNameW(in.c_str(), size, out.data(), nullptr);
        if (length != 0 && length < size) {
            *full = fromWide(out.data(), length);
            return true;
        }
        size = length;
    }
    return false;
}

// Where a link leads, as a path the wide calls take ("\\?\C:\..." made plain again).
bool finalPath(const QString& path, QString* final)
{
    const HANDLE file = CreateFileW(wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    std::vector<wchar_t> out(MAX_PATH + 1);
    DWORD length = GetFinalPathNameByHandleW(file, out.data(), static_cast<DWORD>(out.size()), FILE_NAME_NORMALIZED);
    if (length >= out.size()) {
        out.resize(length + 1);
        length = GetFinalPathNameByHandleW(file, out.data(), static_cast<DWORD>(out.size()), FILE_NAME_NORMALIZED);
    }
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (length == 0 || length >= out.size()) {
        SetLastError(error);
        return false;
    }
    QString found = fromWide(out.data(), length);
    if (found.startsWith(QLatin1String("\\\\?\\UNC\\")))
        found = QStringLiteral("\\\\") + found.mid(8);
    else if (found.startsWith(QLatin1String("\\\\?\\")))
        found = found.mid(4);
    *final = found;
    return true;
}

bool separator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

} // namespace

ResultTarget::ResultTarget(const QString& path)
{
    if (find(path))
        judgeTarget(path);
}

ResultTarget::~ResultTarget()
{
    if (folder_)
        CloseHandle(folder_);
}

bool ResultTarget::find(const QString& path)
{
    if (path.isEmpty()) {
        problem_ = FamicomThreadTexts::tr("No file name was given.");
        return false;
    }
    const QString notRegular = FamicomThreadTexts::tr("%1 is not a regular file.").arg(printablePath(path));
    // "name\" names a folder, which is never a result.
    if (separator(path.back())) {
        problem_ = notRegular;
        return false;
    }
    QString full;
    if (!fullPath(path, &full)) {
        problem_ = cannotWrite(path, GetLastError());
        return false;
    }
    // "NUL", "COM1" and their like are devices wherever they are named.
    if (full.startsWith(QLatin1String("\\\\.\\"))) {
        problem_ = notRegular;
        return false;
    }
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetFileAttributesExW(wide(full).c_str(), GetFileExInfoStandard, &data)) {
        exists_ = true;
        attributes_ = data.dwFileAttributes;
        // A link is replaced where it leads, as on Linux; the rename would replace the link itself.
        if (attributes_ & FILE_ATTRIBUTE_REPARSE_POINT) {
            if (!finalPath(full, &full)
                || !GetFileAttributesExW(wide(full).c_str(), GetFileExInfoStandard, &data)) {
                problem_ = cannotWrite(path, GetLastError());
                return false;
            }
            attributes_ = data.dwFileAttributes;
        }
    } else if (!missing(GetLastError())) {
        problem_ = cannotWrite(path, GetLastError());
        return false;
    }
    int cut = full.size() - 1;
    while (cut >= 0 && !separator(full[cut]))
        --cut;
    name_ = full.mid(cut + 1);
    folderPath_ = full.left(cut + 1);
    // "C:\" keeps its separator; other folders lose theirs.
    if (folderPath_.size() > 1 && separator(folderPath_.back()) && !folderPath_.endsWith(QLatin1String(":\\"))
        && !folderPath_.endsWith(QLatin1String(":/")))
        folderPath_.chop(1);
    if (name_.isEmpty() || name_ == QLatin1String(".") || name_ == QLatin1String("..") || folderPath_.isEmpty()) {
        problem_ = notRegular;
        return false;
    }
    const HANDLE folder = CreateFileW(wide(folderPath_).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (folder == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        problem_ = missing(error) ? FamicomThreadTexts::tr("The folder %1 does not exist.").arg(printablePath(folderPath_))
                                  : FamicomThreadTexts::tr("The folder %1 cannot be entered: %2.")
                                        .arg(printablePath(folderPath_), qt_error_string(static_cast<int>(error)));
        return false;
    }
    folder_ = folder;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(folder, &info) || !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        problem_ = FamicomThreadTexts::tr("The folder %1 does not exist.").arg(printablePath(folderPath_));
        return false;
    }
    return true;
}

void ResultTarget::judgeTarget(const QString& path)
{
    if (exists_) {
        if (attributes_ & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) {
            problem_ = FamicomThreadTexts::tr("%1 is not a regular file.").arg(printablePath(path));
            return;
        }
        if (attributes_ & FILE_ATTRIBUTE_READONLY) {
            problem_ = FamicomThreadTexts::tr("%1 is read-only.").arg(printablePath(path));
            return;
        }
    }
    // The new file is made beside the target and renamed over it: a file made there and gone again
    // when closed shows whether the folder takes one (a folder's read-only mark means nothing here).
    QString probe;
    const HANDLE file = createBeside(FILE_FLAG_DELETE_ON_CLOSE, &probe);
    if (file == INVALID_HANDLE_VALUE) {
        problem_ = FamicomThreadTexts::tr("The folder %1 is not writable.").arg(printablePath(folderPath_));
        return;
    }
    CloseHandle(file);
}

void* ResultTarget::createBeside(uint32_t flags, QString* name) const
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QString stem = name_.left(kNameMax - kSuffixLength);
    const QString folder = separator(folderPath_.back()) ? folderPath_ : folderPath_ + QLatin1Char('\\');
    for (int attempt = 0; attempt < 100; ++attempt) {
        *name = stem + QLatin1Char('.');
        for (int i = 0; i < kSuffixLength - 1; ++i)
            *name += QLatin1Char(letters[QRandomGenerator::system()->bounded(static_cast<int>(sizeof letters - 1))]);
        // Shared for reading only: nobody renames or deletes it under us, and a reader sees it as it grows.
        const HANDLE file = CreateFileW(wide(folder + *name).c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ,
                                        nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL | flags, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}
