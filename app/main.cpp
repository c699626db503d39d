#include "CRecorderApp.h"
#include "CRecorderService.h"
#include "notifier/CHtmlCtrl.h"
#include "platform/About.h"
#include "platform/IPlatformUi.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace {

const char* const kUsage =
    "Usage: skinrec [--record | --pause | --stop | --toggle]\n"
    "  Without an option, starts the recorder (or brings the running one to the front).\n"
    "  --record  records a new take into the default folder, without a dialog (or resumes a paused one)\n"
    "  --pause   pauses the running take\n"
    "  --stop    stops it, finishing its file\n"
    "  --toggle  records when stopped, stops otherwise\n"
    "  The commands act on the recorder of this session (starting it for --record and --toggle) and\n"
    "  exit once it has answered: 0 done; 1 when it could not (the reason is printed; a dialog of\n"
    "  its window is open, say), when no recorder runs (--pause, --stop) or no session bus is\n"
    "  reachable; 2 when the command line is wrong.\n"
    "  --version  prints the version and the licence\n";

} // namespace

int main(int argc, char* argv[])
{
    QString command;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--version") == 0) {
            std::fputs(qPrintable(AboutText(AppName())), stdout);
            return 0;
        }
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        const QString word = QString::fromLocal8Bit(a);
        const QStringList commands{QStringLiteral("record"), QStringLiteral("pause"), QStringLiteral("stop"),
                                   QStringLiteral("toggle")};
        if (!word.startsWith(QLatin1String("--")) || !commands.contains(word.mid(2)) || !command.isEmpty()) {
            // Qt's own options (-platform, -style…) are left to it.
            if (word.startsWith(QLatin1String("--"))) {
                std::fprintf(stderr, "skinrec: unknown option '%s'\n%s", a, kUsage);
                return 2;
            }
            continue;
        }
        command = word.mid(2);
        command[0] = command[0].toUpper();
    }

    // A command for a recorder that runs needs no display: a bus connection does.
    if (!command.isEmpty()) {
        const QCoreApplication probe(argc, argv);
        switch (CRecorderService::SendToRunning(command)) {
        case CRecorderService::Sent::Done: return 0;
        case CRecorderService::Sent::Failed: return 1;
        case CRecorderService::Sent::NoBus:
            std::fprintf(stderr, "skinrec: no session bus is reachable, so no recorder can be told to %s\n",
                         qPrintable(command.toLower()));
            return 1;
        case CRecorderService::Sent::NoRecorder: break;
        }
        if (command == QLatin1String("Pause") || command == QLatin1String("Stop")) {
            std::fprintf(stderr, "skinrec: no recorder is running\n");
            return 1;
        }
    }

    // A bitmap skin is sharp only at whole scale factors: 1.5 would map source pixels to one or
    // two screen pixels unevenly, so it becomes 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    CHtmlCtrl::PrepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppName());
    QApplication::setDesktopFileName(CRecorderService::kName);
    theApp.m_strStartCommand = command;
    theApp.InitInstance();
    return 0;
}
