#include "platform/HelpText.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QStringList Words(const QString& text) { return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts); }

// At any width the help keeps every word, in order and whole, and no line runs past the width
// (but for a word longer than the width).
TEST(HelpText, WrapsWholeWordsToAnyWidth)
{
    const QString description = QStringLiteral(
        "Records a sound input, mixed with what a speaker plays, to an MP3, Opus, FLAC, Ogg Vorbis or WAV file.\n"
        "Exit codes: 0 recorded; 1 failed; 2 the command line is wrong.");
    const QList<QCommandLineOption> options{
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Print this help.")),
        QCommandLineOption({QStringLiteral("d"), QStringLiteral("device")},
                           QStringLiteral("The audio device: its index, its name or a part of its description."),
                           QStringLiteral("DEVICE")),
        QCommandLineOption(QStringLiteral("a-very-long-option-name-indeed"), QStringLiteral("Still readable.")),
        QCommandLineOption(QStringLiteral("skip"), QStringLiteral("Skips, for so long."), QStringLiteral("[=SECONDS]")),
    };
    const QString usage = QStringLiteral("Usage: tool [options]");
    QString all = usage + u' ' + description + QStringLiteral(" Options:");
    for (const QCommandLineOption& o : options) {
        for (const QString& n : o.names())
            all += (n.size() == 1 ? QStringLiteral(" -") : QStringLiteral(" --")) + n + (n == o.names().last() ? "" : ",");
        if (o.valueName().startsWith(u'['))
            all += o.valueName();
        else if (!o.valueName().isEmpty())
            all += QStringLiteral(" <%1>").arg(o.valueName());
        all += u' ' + o.description();
    }
    for (const int width : {40, 57, 80, 132}) {
        const QString help = HelpText::Compose(usage, description, options, width);
        for (const QString& line : help.split(u'\n'))
            EXPECT_LE(line.size(), width) << width << ": " << line.toStdString();
        EXPECT_EQ(Words(help), Words(all)) << width;
        // A paragraph starts on a line of its own.
        EXPECT_TRUE(help.contains(QStringLiteral("\nExit codes: 0"))) << width;
    }
    // The option texts stand in one column, beside names that fit it and below one that does not.
    const QStringList lines = HelpText::Compose(usage, description, options, 80).split(u'\n');
    const auto lineWith = [&](const char* text) {
        for (const QString& line : lines)
            if (line.contains(QLatin1String(text)))
                return line;
        return QString();
    };
    const qsizetype column = lineWith("Print this help.").indexOf(QLatin1String("Print"));
    EXPECT_TRUE(lineWith("Print this help.").startsWith(QLatin1String("  -h, --help ")));
    EXPECT_EQ(lineWith("The audio device:").indexOf(QLatin1String("The audio")), column);
    EXPECT_TRUE(lineWith("--device <DEVICE>").startsWith(QLatin1String("  -d, --device <DEVICE>")));
    EXPECT_EQ(lineWith("Still readable.").indexOf(QLatin1String("Still")), column);
    EXPECT_EQ(lineWith("--a-very-long-option-name-indeed").trimmed(), "--a-very-long-option-name-indeed");
    // An optional value is named as it is given.
    EXPECT_TRUE(lineWith("Skips,").startsWith(QLatin1String("  --skip[=SECONDS] "))) << lineWith("Skips,").toStdString();
}

} // namespace
