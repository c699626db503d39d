#include "CRecorderApp.h"
#include "CRecorderService.h"
#include "capture/takes/TakeDuration.h"
#include "notifier/CHtmlCtrl.h"
#include "platform/About.h"
#include "platform/CTranslations.h"
#include "platform/HelpText.h"
#include "platform/IPlatformUi.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// The context of the command line's texts.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The help, wrapped to width as skinrec-capture's is.
QString Usage(int width)
{
    //: The value of --for and --skip-silence, as --help names it
    const QString duration = CommandLine::tr("DURATION");
    const QList<QCommandLineOption> options{
        QCommandLineOption(QStringLiteral("record"),
                           CommandLine::tr("records a new take into the default folder, without a dialog (or "
                                           "resumes a paused one)")),
        QCommandLineOption(QStringLiteral("for"),
                           CommandLine::tr("with --record: a take of that length, up to a week, which stops by "
                                           "itself (90, 90s, 1m30s, 1h, 1:30 or 1:30:00: every part after the first "
                                           "is below 60, so 1m90s and 1:90 are refused); with --skip-silence it "
                                           "counts what is written"),
                           duration),
        QCommandLineOption(QStringLiteral("skip-silence"),
                           CommandLine::tr("with --record: a silence keeps at most %1 (default 2 s, the forms of "
                                           "--for, up to an hour) of itself, then the take waits for sound and "
                                           "begins again with the half second before it")
                               .arg(duration),
                           QStringLiteral("[=%1]").arg(duration)),
        QCommandLineOption(QStringLiteral("pause"), CommandLine::tr("pauses the running take")),
        QCommandLineOption(QStringLiteral("mark"),
                           CommandLine::tr("marks this moment of the running take, as a chapter named %1 (default "
                                           "\"Mark N\")").arg(CommandLine::tr("NAME")),
                           CommandLine::tr("NAME")),
        QCommandLineOption(QStringLiteral("stop"), CommandLine::tr("stops it, finishing its file")),
        QCommandLineOption(QStringLiteral("toggle"), CommandLine::tr("records when stopped, stops otherwise")),
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, CommandLine::tr("prints this help")),
        QCommandLineOption(QStringLiteral("version"), CommandLine::tr("prints the version and the licence")),
    };
    const QString usage =
        CommandLine::tr("Usage: skinrec [--record [--for %1] [--skip-silence[=%1]] | --pause | --stop | --toggle]")
            .arg(duration);
    const QString description =
        CommandLine::tr("Without an option, starts the recorder (or brings the running one to the front).") + u'\n' +
        CommandLine::tr("The commands act on the recorder of this session (starting it for --record and --toggle) "
                        "and exit once it has answered: 0 done; 1 when it could not (the reason is printed; a "
                        "dialog of its window is open, say), when no recorder runs (--pause, --stop) or no session "
                        "bus is reachable; 2 when the command line is wrong.");
    return HelpText::Compose(usage, description, options, width);
}

} // namespace

int main(int argc, char* argv[])
{
    // Before any application object: the page view's process needs it so.
    CHtmlCtrl::PrepareProcess();
    CTranslations translations;
    // What is printed before the window's application runs is said in the user's language too.
    auto early = std::make_unique<QCoreApplication>(argc, argv);
    translations.Install();
    const auto fail = [](const QString& message) {
        std::fprintf(stderr, "skinrec: %s\n", qPrintable(message));
    };
    QString command;
    QString markName; // --mark NAME
    double seconds = 0; // --for
    double skipSilence = 0; // --skip-silence
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--for") == 0 || std::strncmp(a, "--for=", 6) == 0) {
            const char* value = a[5] == '=' ? a + 6 : i + 1 < argc ? argv[++i] : "";
            const std::optional<double> length = TakeDuration::Parse(QString::fromLocal8Bit(value));
            if (!length) {
                fail(CommandLine::tr("--for takes a length above 0 and up to a week (90, 90s, 1m30s, 1h, "
                                     "1:30 or 1:30:00), not '%1'").arg(QString::fromLocal8Bit(value)));
                return 2;
            }
            seconds = *length;
            continue;
        }
        if (std::strcmp(a, "--skip-silence") == 0 || std::strncmp(a, "--skip-silence=", 15) == 0) {
            const QString value = a[14] == '=' ? QString::fromLocal8Bit(a + 15) : QStringLiteral("2");
            const std::optional<double> hold = TakeDuration::Parse(value, TakeDuration::kMaxSilenceSeconds);
            if (!hold) {
                fail(CommandLine::tr("--skip-silence takes seconds above 0 and up to an hour, not '%1'").arg(value));
                return 2;
            }
            skipSilence = *hold;
            continue;
        }
        if (std::strcmp(a, "--mark") == 0 || std::strncmp(a, "--mark=", 7) == 0) {
            if (!command.isEmpty())
                continue;
            command = QStringLiteral("Mark");
            // The name is optional: a word after it that is no option.
            if (a[6] == '=')
                markName = QString::fromLocal8Bit(a + 7);
            else if (i + 1 < argc && argv[i + 1][0] != '-')
                markName = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        if (std::strcmp(a, "--version") == 0) {
            std::fputs(qPrintable(AboutText(AppName())), stdout);
            return 0;
        }
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            std::fputs(qPrintable(Usage(HelpText::TerminalWidth())), stdout);
            return 0;
        }
        const QString word = QString::fromLocal8Bit(a);
        const QStringList commands{QStringLiteral("record"), QStringLiteral("pause"), QStringLiteral("stop"),
                                   QStringLiteral("toggle")};
        if (!word.startsWith(QLatin1String("--")) || !commands.contains(word.mid(2)) || !command.isEmpty()) {
            // Qt's own options (-platform, -style…) are left to it.
            if (word.startsWith(QLatin1String("--"))) {
                fail(CommandLine::tr("unknown option '%1'").arg(word));
                std::fputs(qPrintable(Usage(HelpText::TerminalWidth())), stderr);
                return 2;
            }
            continue;
        }
        command = word.mid(2);
        command[0] = command[0].toUpper();
    }

    if ((seconds > 0 || skipSilence > 0) && command != QLatin1String("Record")) {
        fail(CommandLine::tr("%1 goes with --record").arg(seconds > 0 ? QStringLiteral("--for") : QStringLiteral("--skip-silence")));
        std::fputs(qPrintable(Usage(HelpText::TerminalWidth())), stderr);
        return 2;
    }

    // A command for a recorder that runs needs no display: a bus connection does.
    if (!command.isEmpty()) {
        switch (CRecorderService::SendToRunning(command, seconds, skipSilence, markName)) {
        case CRecorderService::Sent::Done: return 0;
        case CRecorderService::Sent::Failed: return 1;
        case CRecorderService::Sent::NoBus:
            fail(CommandLine::tr("no session bus is reachable, so no recorder can be told to %1").arg(command.toLower()));
            return 1;
        case CRecorderService::Sent::NoRecorder: break;
        }
        if (command == QLatin1String("Mark")) {
            fail(CommandLine::tr("no recorder is running, so there is no take to mark"));
            return 1;
        }
        if (command == QLatin1String("Pause") || command == QLatin1String("Stop")) {
            fail(CommandLine::tr("no recorder is running"));
            return 1;
        }
    }

    // A bitmap skin is sharp only at whole scale factors: 1.5 would map source pixels to one or
    // two screen pixels unevenly, so it becomes 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    early.reset();
    // On X11, Qt's shared-memory backing store waits for a round trip before it paints over pixels
    // it has just sent, so meters that move on every frame cost two more wake-ups a frame. Plain
    // image requests for their few pixels cost less. Only this program goes without: what it
    // starts (a file manager) keeps the variable as it found it.
    const bool ownShmChoice = !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    if (ownShmChoice)
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    if (ownShmChoice)
        qunsetenv("QT_XCB_NO_MITSHM");
    translations.Install();
    QApplication::setApplicationName(AppName());
    QApplication::setDesktopFileName(CRecorderService::kName);
    theApp.m_strStartCommand = command;
    theApp.m_dStartFor = seconds;
    theApp.m_dStartSkipSilence = skipSilence;
    theApp.InitInstance();
    return 0;
}
