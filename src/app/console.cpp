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
    // Courier, or where a system has no font of that name (Wine, a Windows without its raster
    // fonts) a fixed-width one like it: the system's own fallback may be any font, even one whose
    // lines are several times too tall.
    QFont font(QStringLiteral("Courier"), 9);
    font.setFamilies({QStringLiteral("Courier"), QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono"),
                      QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::TypeWriter);
    console->setFont(font);
    console->document()->setMaximumBlockCount(kConsoleMaxBlocks);
}

void appendToConsole(Console* console, const QString& text)
{
    console->append(text);
    QTextCursor cursor = console->textCursor();
    cursor.movePosition(QTextCursor::End, QTextCursor::MoveAnchor);
    console->setTextCursor(cursor);
}
