#include <gtest/gtest.h>

#include "notifier/CHtmlCtrl.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

// Each test starts with no choices remembered, and never touches the user's: the settings live
// in a folder of the test's own.
class FreshSettings : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config->path());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { m_config.reset(); }

    std::unique_ptr<QTemporaryDir> m_config;
};

} // namespace

int main(int argc, char** argv)
{
    // Widget tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes the tests leave unfinished are noted in a journal of the run's own, never the user's.
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings); // owned by gtest
    CHtmlCtrl::PrepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("skinrec"));
    return RUN_ALL_TESTS();
}
