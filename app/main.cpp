#include "CRecorderApp.h"
#include "notifier/CHtmlCtrl.h"
#include "platform/About.h"
#include "platform/IPlatformUi.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs(qPrintable(AboutText(AppName())), stdout);
        return 0;
    }
    // A bitmap skin is sharp only at whole scale factors: 1.5 would map source pixels to one or
    // two screen pixels unevenly, so it becomes 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    CHtmlCtrl::PrepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppName());
    QApplication::setDesktopFileName(QStringLiteral("skinrec"));
    theApp.InitInstance();
    return 0;
}
