#pragma once
#include <QCommandLineOption>
#include <QList>
#include <QString>

// A command's --help, wrapped at word boundaries to the terminal's width, so that every text
// reads as sentences however wide the terminal is.
namespace HelpText {

// The terminal's columns (standard output's, else $COLUMNS), 80 when there is none; 40 to 200.
int TerminalWidth();
// text's paragraphs (one a line) wrapped to width, each line indented by indent spaces.
QString Wrap(const QString& text, int width, int indent = 0);
// "Usage: …", the description, then the options: their names in a column, their texts beside.
QString Compose(const QString& usage, const QString& description, const QList<QCommandLineOption>& options,
                int width);

} // namespace HelpText
