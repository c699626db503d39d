#include <gtest/gtest.h>

#include "notifier/CHtmlCtrl.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Widget tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    CHtmlCtrl::PrepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("skinrec"));
    return RUN_ALL_TESTS();
}
