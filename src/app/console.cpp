#include "app/console.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>

const char* const kSeparator = "<hr><br>";

Console::Console(QWidget* parent) : QTextEdit(parent) {}

Console::~Console() = default;

void setUpConsole(Console* console)
{
    console->setMinimumWidth(400);
    console->setReadOnly(true);
    QPalette palette = console->palette();
    palette.setColor(QPalette::All, QPalette::Base, QColor(112, 146, 190));
    console->setPalette(palette);
    console->setFont(QFont(QStringLiteral("Courier"), 9));
    console->document()->setMaximumBlockCount(kConsoleMaxBlocks);
}

void appendToConsole(Console* console, const QString& text)
{
    console->append(text);
    QTextCursor cursor = console->textCursor();
    cursor.movePosition(QTextCursor::End, QTextCursor::MoveAnchor);
    console->setTextCursor(cursor);
}
