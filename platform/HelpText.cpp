/*
 * Lays out help text in a fixed width of characters. Wrap fills lines greedily at spaces and
 * indents them, and Compose builds on it: it spells out each option's names, sizes one column to
 * fit them, then sets each wrapped description beside or below its name. The width is passed in,
 * so Compose does not ask TerminalWidth itself.
 */
#include "HelpText.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <sys/ioctl.h>
#include <unistd.h>

namespace HelpText {

int TerminalWidth()
{
    winsize size{};
    int columns = 0;
    if (::isatty(STDOUT_FILENO) && ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0)
        columns = size.ws_col;
    // Output sent to a pipe or file leaves columns at 0; an unset or non-numeric COLUMNS gives 0
    // too, and the result is then 80.
    if (columns <= 0)
        columns = qEnvironmentVariableIntValue("COLUMNS");
    return columns > 0 ? std::clamp(columns, 40, 200) : 80;
}

QString Wrap(const QString& text, int width, int indent)
{
    const QString margin(indent, u' ');
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        QString line;
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            // A word wider than the line is not split: the empty-line check gives it its own line
            // without a blank one before it.
            if (!line.isEmpty() && indent + line.size() + 1 + word.size() > width) {
                lines << margin + line;
                line.clear();
            }
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        lines << margin + line;
    }
    return lines.join(u'\n');
}

QString Compose(const QString& usage, const QString& description, const QList<QCommandLineOption>& options,
                int width)
{
    QStringList names;
    for (const QCommandLineOption& option : options) {
        QStringList forms;
        for (const QString& name : option.names())
            forms << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString form = forms.join(QStringLiteral(", "));
        // An optional value is named as it is given: "[=SECONDS]".
        if (option.valueName().startsWith(u'['))
            form += option.valueName();
        else if (!option.valueName().isEmpty())
            form += QStringLiteral(" <%1>").arg(option.valueName());
        names << form;
    }
    int column = 0;
    for (const QString& name : names)
        column = std::max(column, int(name.size()) + 4);
    // At width 80 the column stops at 26, so one long name cannot squeeze every description.
    column = std::min(column, width / 3);
    QString out = Wrap(usage, width) + u'\n' + Wrap(description, width) + QStringLiteral("\n\n") + QCoreApplication::translate("HelpText", "Options:") + u'\n';
    for (int i = 0; i < options.size(); ++i) {
        const QString name = QStringLiteral("  ") + names[i];
        // Each line starts with column spaces, so mid() below cuts only margin: a 10-character
        // name in a column of 20 replaces the first 10.
        const QString text = Wrap(options[i].description(), width, column);
        // A name too long for the column puts its text on the lines below it.
        out += name.size() + 2 <= column ? name + text.mid(name.size()) : name + u'\n' + text;
        out += u'\n';
    }
    return out;
}

} // namespace HelpText
