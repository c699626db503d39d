#include "CRecorderApp.h"
#include "platform/IPlatformUi.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppName());
    QApplication::setDesktopFileName(QStringLiteral("skinrec"));
    theApp.InitInstance();
    return 0;
}
