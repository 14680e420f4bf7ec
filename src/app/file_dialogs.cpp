#include "app/file_dialogs.h"

#include <QFileDialog>

namespace {
FileDialogAnswer& testAnswer()
{
    static FileDialogAnswer answer;
    return answer;
}
} // namespace

QString askFileName(FileDialogKind kind, QWidget* parent, const QString& caption, const QString& filter)
{
    if (const FileDialogAnswer& answer = testAnswer())
        return answer(kind, caption, filter);
    const QString start = QStringLiteral(".");
    if (kind == FileDialogKind::Save)
        return QFileDialog::getSaveFileName(parent, caption, start, filter);
    return QFileDialog::getOpenFileName(parent, caption, start, filter);
}

void setFileDialogAnswerForTesting(FileDialogAnswer answer)
{
    testAnswer() = std::move(answer);
}
