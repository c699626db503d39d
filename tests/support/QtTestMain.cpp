#include <gtest/gtest.h>

#include "notifier/CHtmlCtrl.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

// Each test starts with no choices remembered and no takes left unfinished, and never touches
// the user's: the settings and the journal live in folders of the test's own.
class FreshSettings : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_config = std::make_unique<QTemporaryDir>();
        m_state = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_state->path()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config->path());
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        m_config.reset();
        m_state.reset();
    }

    std::unique_ptr<QTemporaryDir> m_config, m_state;
};

} // namespace

int main(int argc, char** argv)
{
    // Widget tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes left unfinished outside a test are noted in a journal of the run's own, never the user's.
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettings); // owned by gtest
    CHtmlCtrl::PrepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("skinrec"));
    return RUN_ALL_TESTS();
}
