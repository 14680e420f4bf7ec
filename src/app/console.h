// The read-only log view of the FC and Update tabs.
#pragma once

#include <QTextEdit>

class Console : public QTextEdit {
    Q_OBJECT

public:
    explicit Console(QWidget* parent = nullptr);
    ~Console() override;
};

// The most paragraphs a console keeps; the oldest go first. A job that logs without end must
// neither grow the program's memory nor slow the window down.
constexpr int kConsoleMaxBlocks = 10000;

// Both tabs dress their console the same way: width, read-only, blue-grey background, Courier 9,
// and at most kConsoleMaxBlocks paragraphs.
void setUpConsole(Console* console);
// Appends one paragraph (rich text when it looks like it) and keeps the newest line in view.
void appendToConsole(Console* console, const QString& text);

// Ends a job or an update in the log; not translated, shown as a horizontal rule.
extern const char* const kSeparator;
