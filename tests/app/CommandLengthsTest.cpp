// Every option that takes a length, in both programs and on the session bus, by one rule: the
// forms of --for, at least one frame of the take, at most a week (a silence: an hour).
#include "CRecordingControl.h"
#include "CScriptedPlatformUi.h"
#include "ScopedHome.h"
#include "WaitUntil.h"
#include "app/CRecorderDlg.h"
#include "app/CRecorderService.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One spelling of a length and whether the two kinds of option take it. The two answers differ
// only for values over an hour: 90m is 5400 seconds, within a week's 604800 but past the 3600 a
// silence may last.
struct Form {
    const char* text;
    bool length;  // a length for --for and --time
    bool silence; // a length for --skip-silence (up to an hour)
};

// The edges are in frames of 1/44100 second: 0.0000227 s is 1.001 frames and passes, 0.00001 s is
// 0.44 of a frame and fails. At the top, 168h is exactly a week and 169h is past it, while 1h0m1s
// is 3601 seconds, one too many for a silence.
const Form kForms[] = {
    {"90", true, true},          {"90s", true, true},         {"1.5", true, true},        {"2m", true, true},
    {"1m30s", true, true},       {"1m30", true, true},        {"1:30", true, true},       {"0:00:03", true, true},
    {"59:59", true, true},       {"1h", true, true},          {"1:00:00", true, true},    {"0.0000227", true, true},
    {"90m", true, false},        {"168h", true, false},       {"1h0m1s", true, false},
    // Past 60 in any part after the first, in either form.
    {"1m90s", false, false},     {"1:90", false, false},      {"0:90", false, false},     {"1h90m", false, false},
    {"1:90:00", false, false},
    // Under one frame: no time at all.
    {"0.00001", false, false},   {"0:00:00.00001", false, false}, {"0m0.00002s", false, false}, {"0", false, false},
    {"soon", false, false},      {"1e-9", false, false},      {"169h", false, false},
};

// An option of a program: the arguments for a value, what it says when it refuses one, and what
// it says once the command line is taken (with no bus and no sound server to go on with).
struct Option {
    const char* name;
    QString program;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    QStringList (*arguments)(const QString& value);
    // Picks the column of Form that applies to this option; the test reads it through the form as
    // run.form->*run.option->accepts.
    bool Form::*accepts;
    // Ends at the opening quote: the test appends the refused text, a closing quote and a newline,
    // so the message has to repeat the value exactly as it was given.
    const char* refusal;
    const char* goesOn;
};

// Between them the rows pass a value both as an argument of its own and joined to its option by an
// equals sign.
const Option kOptions[] = {
    {"skinrec --for", QStringLiteral(SKINREC_PROGRAM),
     [](const QString& v) { return QStringList{"--record", "--for", v}; }, &Form::length,
     "skinrec: --for takes a length above 0 and up to a week (90, 90s, 1m30s, 1h, 1:30 or 1:30:00), not '",
     "no session bus is reachable"},
    {"skinrec --skip-silence", QStringLiteral(SKINREC_PROGRAM),
     [](const QString& v) { return QStringList{"--record", "--skip-silence=" + v}; }, &Form::silence,
     "skinrec: --skip-silence takes seconds above 0 and up to an hour, not '", "no session bus is reachable"},
    {"skinrec-capture -t", QStringLiteral(SKINREC_CAPTURE_TOOL),
     [](const QString& v) { return QStringList{"-t", v}; }, &Form::length,
     "skinrec-capture: --time takes a length above 0 and up to a week (90, 90s, 1m30s, 1h, 1:30 or 1:30:00), not '",
     "The sound server is not running"},
    {"skinrec-capture --skip-silence", QStringLiteral(SKINREC_CAPTURE_TOOL),
     [](const QString& v) { return QStringList{"--skip-silence=" + v}; }, &Form::silence,
     "skinrec-capture: --skip-silence takes seconds above 0 and up to an hour, not '",
     "The sound server is not running"},
};

// Starts a process for every pairing of option and form, 4 times 27, before waiting for any, so
// that they run side by side. An accepted value is recognised by the later failure it leads to, a
// refused one by its own message.
TEST(CommandLengths, EveryOptionTakesTheSameFormsAndRefusesLessThanAFrame)
{
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Neither socket exists in the fresh folder, so a command line that is accepted ends soon with
    // a known error instead of reaching the user's own bus or sound server and recording.
    env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir.filePath("no-bus"));
    env.insert("PULSE_SERVER", "unix:" + dir.filePath("no-server"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // The expected messages are compared as English text, whatever language the system is set to.
    env.insert("LANGUAGE", "en");
    // The pointers lead into the constant tables, which outlive the runs. The process sits behind
    // a unique_ptr because a QProcess can be neither copied nor moved when the vector grows.
    struct Run {
        const Option* option;
        const Form* form;
        std::unique_ptr<QProcess> process;
    };
    std::vector<Run> runs;
    for (const Option& option : kOptions)
        for (const Form& form : kForms) {
            auto process = std::make_unique<QProcess>();
            process->setProcessEnvironment(env);
            // A file that a run writes under a relative name would land here, where the last check
            // of the test looks for it.
            process->setWorkingDirectory(dir.path());
            process->start(option.program, option.arguments(QString::fromLatin1(form.text)));
            runs.push_back({&option, &form, std::move(process)});
        }
    for (Run& run : runs) {
        SCOPED_TRACE(std::string(run.option->name) + " " + run.form->text);
        ASSERT_TRUE(run.process->waitForFinished(30000));
        const QString err = QString::fromUtf8(run.process->readAllStandardError());
        // Exit code 1 means the value was taken and the program failed later for want of a bus or
        // server; exit code 2 means the command line itself was refused.
        if (run.form->*run.option->accepts) {
            EXPECT_EQ(run.process->exitCode(), 1) << err.toStdString();
            EXPECT_TRUE(err.contains(QLatin1String(run.option->goesOn))) << err.toStdString();
        } else {
            EXPECT_EQ(run.process->exitCode(), 2) << err.toStdString();
            EXPECT_TRUE(err.contains(QLatin1String(run.option->refusal) + run.form->text + "'\n")) << err.toStdString();
        }
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// The recorder's own calls on a session bus of the test's own: a length the command line
// refuses is refused here too, and starts no take.
class RecorderOnTheBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(m_daemon.waitForStarted());
        // The daemon prints its address on standard output, descriptor 1, once it is ready;
        // nothing can connect before that line has been read.
        ASSERT_TRUE(WaitUntil([&] { return m_daemon.canReadLine(); }, 10000));
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        m_scoped = std::make_unique<ScopedHome>(m_home.path());
        auto control = std::make_unique<CRecordingControl>();
        control->m_audioDevices = {QStringLiteral("Microphone")};
        // Kept before the move: the dialog owns the control from the next line on, and the tests
        // still read its log.
        m_control = control.get();
        m_dlg = std::make_unique<CRecorderDlg>(m_ui, std::move(control));
        m_dlg->OnInitDialog();
        m_service = std::make_unique<CRecorderService>(m_dlg->Commands());
        // Service and caller use connections of different names, so a call really travels through
        // the daemon.
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("recorder"));
        ASSERT_TRUE(bus.registerService(CRecorderService::kName));
        ASSERT_TRUE(bus.registerObject(CRecorderService::kPath, m_service.get(), QDBusConnection::ExportScriptableContents));
    }
    // Leaves the bus first, so that no call can reach the service while it is taken down. The
    // service goes before the dialog whose commands it was built on, and the daemon is stopped
    // last.
    void TearDown() override
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("recorder"));
        QDBusConnection::disconnectFromBus(QStringLiteral("caller"));
        m_service.reset();
        m_dlg.reset();
        m_scoped.reset();
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    // The reply to a call from another connection: empty when done, else the error's text.
    QString Call(const QString& method, const QVariant& argument)
    {
        QDBusConnection caller = QDBusConnection::connectToBus(m_address, QStringLiteral("caller"));
        QDBusMessage call = QDBusMessage::createMethodCall(CRecorderService::kName, CRecorderService::kPath,
                                                           CRecorderService::kName, method);
        call << argument;
        // Asynchronous because the service answers on this same thread: a blocking call would wait
        // for a reply that the thread could not give.
        QDBusPendingCallWatcher watcher(caller.asyncCall(call, 10000));
        EXPECT_TRUE(WaitUntil([&] { return watcher.isFinished(); }, 10000));
        return watcher.isError() ? watcher.error().message() : QString();
    }

    // The log is not cleared between calls, so tests compare this count before and after a call
    // instead of expecting a fixed number.
    qsizetype Starts() const { return m_control->LogWithout({}).count(QStringLiteral("Start()")); }

    QProcess m_daemon;
    QString m_address;
    QTemporaryDir m_home;
    std::unique_ptr<ScopedHome> m_scoped;
    CScriptedPlatformUi m_ui;
    // Not owned, and dangling once TearDown has reset m_dlg.
    CRecordingControl* m_control = nullptr;
    std::unique_ptr<CRecorderDlg> m_dlg;
    std::unique_ptr<CRecorderService> m_service;
};

TEST_F(RecorderOnTheBus, RefusesLengthsUnderOneFrameAsItRefusesNone)
{
    const QString length = QStringLiteral("A take's length is above 0 and up to a week.");
    // Builds the expected refusal around the offending key. The number is turned to text by
    // QVariant, so the table needs no second spelling of it.
    const auto with = [](const char* key, const QVariant& value) {
        return QString::fromLatin1(R"(RecordWith takes "for" (seconds, up to a week) and "skip-silence" (seconds, up )"
                                   R"(to an hour), not "%1" = %2.)")
            .arg(QLatin1String(key), value.toString());
    };
    // 0.99 / 44100 lies just under one frame and 604801 is one second over a week. In the last row
    // "for" is good and "skip-silence" is not: the message must name the bad key, and the good one
    // must not start a take.
    const struct {
        const char* method;
        QVariant argument;
        QString says;
    } refused[] = {
        {"RecordFor", 0.0, length},
        {"RecordFor", 0.00001, length},
        {"RecordFor", 0.99 / 44100, length},
        {"RecordFor", 604801.0, length},
        {"RecordWith", QVariantMap{{"for", 0.00001}}, with("for", 0.00001)},
        {"RecordWith", QVariantMap{{"skip-silence", 0.00001}}, with("skip-silence", 0.00001)},
        {"RecordWith", QVariantMap{{"skip-silence", 3600.5}}, with("skip-silence", 3600.5)},
        {"RecordWith", QVariantMap{{"for", 2.0}, {"skip-silence", 0.00002}}, with("skip-silence", 0.00002)},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(std::string(r.method) + " " + r.argument.toString().toStdString());
        const qsizetype starts = Starts();
        EXPECT_EQ(Call(r.method, r.argument), r.says);
        EXPECT_EQ(Starts(), starts);
    }
    // One frame is a length.
    const qsizetype starts = Starts();
    // 0.0000227 seconds is 1.001 frames, the smallest size tried that is accepted, here for both
    // keys at once.
    EXPECT_EQ(Call("RecordWith", QVariantMap{{"for", 0.0000227}, {"skip-silence", 0.0000227}}), "");
    EXPECT_EQ(Starts(), starts + 1);
}

} // namespace

namespace {

// The switches for echo and noise are true or false (or 1 and 0); anything else is refused
// with what they take, and no take starts.
TEST_F(RecorderOnTheBus, TakesTheEchoAndNoiseSwitchesAsBooleans)
{
    const auto with = [](const char* key, const QString& value) {
        return QString::fromLatin1(R"(RecordWith takes "cancel-echo" and "denoise" as true or false, not "%1" = %2.)")
            .arg(QLatin1String(key), value);
    };
    // The values are a text, a whole number other than 0 and 1, and a fraction. The last row has a
    // good "for" beside the bad switch, and the whole call is still refused.
    const struct {
        QVariantMap options;
        QString says;
    } refused[] = {
        {QVariantMap{{"cancel-echo", QStringLiteral("yes")}}, with("cancel-echo", "yes")},
        {QVariantMap{{"denoise", 2}}, with("denoise", "2")},
        {QVariantMap{{"for", 5.0}, {"cancel-echo", 0.5}}, with("cancel-echo", "0.5")},
    };
    for (const auto& r : refused) {
        const qsizetype starts = Starts();
        EXPECT_EQ(Call("RecordWith", r.options), r.says);
        EXPECT_EQ(Starts(), starts);
    }
    const qsizetype starts = Starts();
    // One switch comes as a boolean and the other as the number 1; both are accepted in one call,
    // which starts exactly one take.
    EXPECT_EQ(Call("RecordWith", QVariantMap{{"cancel-echo", true}, {"denoise", 1}, {"for", 2.0}}), "");
    EXPECT_EQ(Starts(), starts + 1);
}

} // namespace
