#include "FfmpegDecode.h"
#include "Mp3Decode.h"
#include "PulseCaptureFixture.h"
#include "PulseServer.h"
#include "QtPrinters.h"
#include "WaitUntil.h"
#include "capture/CDispatchException.h"
#include "capture/CPulseCaptureControl.h"
#include "capture/views/CSampleHistory.h"
#include "capture/views/CStatusView.h"
#include "capture/takes/CTakeJournal.h"
#include "capture/CVelorin.h"
#include "capture/views/CWaveformView.h"
#include "capture/CaptureControlFactory.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QRegularExpression>
#include <QDir>
#include "capture/CRecordingSession.h"

#include <QFile>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <thread>

namespace {


TEST_F(PulseCaptureTest, DeviceListsPutWhatTheDesktopUsesFirst)
{
    ASSERT_EQ(m_capture.GetSpeakerCount(), 3);
    EXPECT_EQ(m_capture.GetSpeakerName(0), "Speaker");
    ASSERT_EQ(m_capture.GetAudioDeviceCount(), 1); // monitors are not inputs
    EXPECT_EQ(m_capture.GetAudioDeviceName(0), "Microphone");
    ASSERT_EQ(m_capture.GetInputPinCount(), 1);
    EXPECT_EQ(m_capture.GetInputPinName(0), "Default");
    EXPECT_EQ(m_capture.GetSpeakerName(7), "");

    m_server.Pactl({"set-default-sink", "headphones"});
    EXPECT_EQ(m_capture.GetSpeakerName(0), "Headphones");
    EXPECT_EQ(m_capture.GetSpeakerName(1), "Speaker");
}

TEST(PortOrder, ActivePortFirstThenByPriority)
{
    CPulseConnection::Device d;
    d.ports = {{"line", "Line In", 50}, {"mic", "Microphone", 100}, {"headset", "Headset Mic", 80}};
    d.activePort = "line";
    QStringList names;
    for (const auto& p : CPulseCaptureControl::OrderPorts(d))
        names << p.description;
    EXPECT_EQ(names, (QStringList{"Line In", "Microphone", "Headset Mic"}));

    std::vector<CPulseConnection::Device> devices(3);
    devices[0].name = "a";
    devices[1].name = "b";
    devices[2].name = "c";
    const auto ordered = CPulseCaptureControl::OrderDevices(devices, "c");
    EXPECT_EQ(ordered[0].name, "c");
    EXPECT_EQ(ordered[1].name, "a");
}

TEST_F(PulseCaptureTest, MixingRecordsTheInputTogetherWithTheSpeakers)
{
    Record(File("mixed.mp3"), 3000, true);
    EXPECT_EQ(m_control->StatusView()->GetState(), CStatusView::State::Recording);
    m_capture.Stop();
    EXPECT_EQ(m_control->StatusView()->GetState(), CStatusView::State::Stopped);
    Record(File("alone.mp3"), 3000, false);
    m_capture.Stop();

    const DecodedMp3 mixed = DecodeMp3(File("mixed.mp3"));
    ASSERT_TRUE(mixed.ok);
    EXPECT_GT(LateLevel(mixed, 440), 0.1);
    EXPECT_GT(LateLevel(mixed, 1000), 0.1);
    const DecodedMp3 alone = DecodeMp3(File("alone.mp3"));
    ASSERT_TRUE(alone.ok);
    EXPECT_GT(LateLevel(alone, 440), 0.1);
    EXPECT_LT(LateLevel(alone, 1000), 0.01);
    EXPECT_TRUE(alone.hasLameTag);
    EXPECT_EQ(alone.channels, 2);
    for (const int b : alone.frameBitrates)
        ASSERT_EQ(b, 128);
}

// With echo removal on, the status says so; a microphone that does not hear the speakers keeps
// its sound whole, and the speakers go into the take only when mixed in (else they are read as
// the reference alone).
TEST_F(PulseCaptureTest, EchoRemovalIsSaidAndKeepsAMicrophoneThatDoesNotHearTheSpeakers)
{
    Record(File("plain.mp3"), 3000, false);
    m_capture.Stop();
    // (Not denoised: a steady tone is what a noise suppressor takes for noise.)
    m_control->SetEchoRemoval(true, false);
    Record(File("alone.mp3"), 3000, false);
    EXPECT_EQ(m_control->StatusView()->StateText(), "Recording, speakers' echo removed");
    m_capture.Stop();
    EXPECT_EQ(m_control->StatusView()->StateText(), "Stopped");
    Record(File("mixed.mp3"), 3000, true);
    m_capture.Stop();

    const DecodedMp3 plain = DecodeMp3(File("plain.mp3")), alone = DecodeMp3(File("alone.mp3")),
                     mixed = DecodeMp3(File("mixed.mp3"));
    ASSERT_TRUE(plain.ok && alone.ok && mixed.ok);
    EXPECT_NEAR(LateLevel(alone, 440) / LateLevel(plain, 440), 1.0, 0.25);
    EXPECT_LT(LateLevel(alone, 1000), 0.01);
    EXPECT_NEAR(LateLevel(mixed, 440) / LateLevel(plain, 440), 1.0, 0.25);
    EXPECT_GT(LateLevel(mixed, 1000), 0.1);
}

// An input suspended for two seconds in a mixed take: the take's time line stays whole, the
// speakers go on into it, and the input comes back after.
TEST_F(PulseCaptureTest, ASuspendedInputKeepsTheSpeakersAndTheTimeLine)
{
    QElapsedTimer clock;
    Record(File("suspended.mp3"), 2000, true);
    clock.start();
    m_server.Pactl({"suspend-source", "mic", "1"});
    QTest::qWait(2500);
    m_server.Pactl({"suspend-source", "mic", "0"});
    QTest::qWait(2500);
    const double wall = 2.0 + double(clock.elapsed()) / 1000;
    m_capture.Stop();
    const DecodedMp3 mp3 = DecodeMp3(File("suspended.mp3"));
    ASSERT_TRUE(mp3.ok);
    std::printf("%.2f s of %.2f s recorded\n", mp3.Seconds(), wall);
    EXPECT_GT(mp3.Seconds(), wall - 0.9);
    // The speakers throughout the suspension, and the input again at the end.
    const size_t second = size_t(mp3.rate);
    EXPECT_GT(ToneLevel(mp3.left, mp3.rate, 1000, size_t(2.9 * double(second)), second), 0.1);
    EXPECT_GT(ToneLevel(mp3.left, mp3.rate, 440, mp3.left.size() - second, second), 0.1);
}

TEST_F(PulseCaptureTest, DurationIsWhatWasTakenInAndPausedAudioIsAbsent)
{
    Record(File("paused.mp3"), 2000);
    m_capture.Pause();
    EXPECT_EQ(m_control->StatusView()->GetState(), CStatusView::State::Paused);
    m_capture.Pause(); // nothing more to do
    QTest::qWait(2000);
    EXPECT_EQ(m_capture.Start(), 1); // resumes into the same file
    QTest::qWait(2000);
    ASSERT_TRUE(m_control->IsRecording());
    m_capture.Stop();
    m_capture.Stop(); // nothing more to do

    const DecodedMp3 mp3 = DecodeMp3(File("paused.mp3"));
    ASSERT_TRUE(mp3.ok);
    // Six seconds passed; about four were recorded, and the file holds exactly what was.
    EXPECT_LT(mp3.Seconds(), 4.6);
    EXPECT_GT(mp3.Seconds(), 2.0);
    QTest::qWait(300); // the status view's clock
}

// A status on screen keeps the elapsed time current while recording, and holds it while paused.
TEST_F(PulseCaptureTest, AShownStatusKeepsTheElapsedTimeCurrent)
{
    m_capture.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_capture));
    const CStatusView* status = m_control->StatusView();
    Record(File("elapsed.mp3"), 2500);
    EXPECT_GE(status->Elapsed(), 1.0);
    m_capture.Pause();
    const double paused = status->Elapsed();
    QTest::qWait(600);
    EXPECT_EQ(status->Elapsed(), paused);
    EXPECT_EQ(m_capture.Start(), 1); // goes on
    EXPECT_TRUE(WaitUntil([&] { return status->Elapsed() >= paused + 1.0; }, 5000));
    m_capture.Stop();
}

// The frames and levels the views draw are kept only while a view is on screen: not for a
// recorder nobody sees, nor for a minimised window. Shown or not, the server gathers a quarter
// second before it wakes us: the views draw each fragment across the frames until the next.
// The take goes on through every change without a gap: both tones are in every twentieth of a
// second of it.
TEST_F(PulseCaptureTest, TheSoundIsKeptForTheViewsOnlyWhileOneShowsIt)
{
    const CSampleHistory& history = m_control->History();
    const auto fragmentIsQuarterSecond = [&] {
        return WaitUntil([&] { return m_control->FragmentFrames() == CRecordingSession::FramesIn(250); }, 3000);
    };
    QElapsedTimer wall;
    wall.start();
    Record(File("unseen.mp3"), 1000);
    EXPECT_EQ(history.Written(), 0u);
    EXPECT_TRUE(fragmentIsQuarterSecond()) << m_control->FragmentFrames();
    m_capture.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_capture));
    EXPECT_TRUE(WaitUntil([&] { return history.Written() > 4410; }, 3000));
    EXPECT_TRUE(fragmentIsQuarterSecond()) << m_control->FragmentFrames();
    QTest::qWait(1000);
    m_capture.showMinimized();
    // Once the status view's clock stops, nothing more is kept.
    EXPECT_TRUE(WaitUntil([&] { return !m_control->StatusView()->Pacer().IsTicking(); }, 3000));
    const uint64_t minimised = history.Written();
    QTest::qWait(1000);
    EXPECT_EQ(history.Written(), minimised);
    m_capture.showNormal();
    EXPECT_TRUE(WaitUntil([&] { return history.Written() > minimised; }, 3000));
    QTest::qWait(1000);
    m_capture.Stop();
    const double seconds = double(wall.elapsed()) / 1000;

    // The take itself never stopped: it holds all but its first tenth (the devices' start-up).
    const DecodedMp3 mp3 = DecodeMp3(File("unseen.mp3"));
    ASSERT_GT(mp3.Seconds(), seconds - 0.1 - 0.15);
    const size_t window = size_t(mp3.rate) / 20;
    // The speakers join once their jitter buffer has filled.
    for (size_t from = size_t(mp3.rate); from + window <= mp3.left.size(); from += window) {
        ASSERT_GT(ToneLevel(mp3.left, mp3.rate, 440, from, window), 0.05) << double(from) / mp3.rate << " s";
        ASSERT_GT(ToneLevel(mp3.left, mp3.rate, 1000, from, window), 0.05) << double(from) / mp3.rate << " s";
    }
}

// The server hands the sound over a quarter second at a time. A take stopped just before the
// next fragment is due still gets what came in up to the stop, and nothing after it, mixed or not.
TEST_F(PulseCaptureTest, TheSoundUpToTheStopReachesTheTake)
{
    for (const bool mixing : {false, true}) {
        const QString path = File(mixing ? "mixed-end.mp3" : "input-end.mp3");
        QElapsedTimer wall;
        wall.start();
        const double due = RecordIntoAFragment(path, mixing);
        m_capture.Stop();
        const double ran = double(wall.elapsed()) / 1000;

        const double taken = m_control->StatusView()->Elapsed();
        EXPECT_GT(taken, due - 0.08) << "mixing " << mixing;
        // Nothing from after the stop: the take started a tenth of a second after the streams.
        EXPECT_LT(taken, ran - 0.1 + 0.01) << "mixing " << mixing;
        const DecodedMp3 mp3 = DecodeMp3(path);
        ASSERT_TRUE(mp3.ok);
        EXPECT_NEAR(mp3.Seconds(), taken, 0.03) << "mixing " << mixing;
    }
}

// A pause keeps what came in up to it, as a stop does; the take goes on with what comes in
// after it, and nothing from the pause itself (the first fragment after one begins with it).
TEST_F(PulseCaptureTest, APauseKeepsTheSoundUpToItAndNothingOfItsOwn)
{
    for (const bool mixing : {false, true}) {
        const QString path = File(mixing ? "mixed-pause.mp3" : "input-pause.mp3");
        const double due = RecordIntoAFragment(path, mixing);
        m_capture.Pause();
        const double paused = m_control->SecondsRecorded();
        EXPECT_GT(paused, due - 0.08) << "mixing " << mixing;
        // Half a fragment more: the server's fragments begin anew at the pause.
        QTest::qWait(1000 + CRecordingSession::kFragmentMs / 2);
        EXPECT_EQ(m_control->SecondsRecorded(), paused) << "mixing " << mixing;

        QElapsedTimer on;
        on.start();
        EXPECT_EQ(m_capture.Start(), 1);
        QTest::qWait(1000);
        const double ranOn = double(on.elapsed()) / 1000;
        m_capture.Stop();
        const double after = m_control->StatusView()->Elapsed() - paused;
        EXPECT_GT(after, ranOn - 0.08) << "mixing " << mixing;
        EXPECT_LT(after, ranOn + 0.05) << "mixing " << mixing;
    }
}

TEST_F(PulseCaptureTest, FinishedRecordingIsNeverOverwrittenWithoutANewFile)
{
    EXPECT_EQ(Rejection([&] { m_capture.Start(); }), "Choose a file to record into");

    Record(File("keep.mp3"), 1500);
    m_capture.Stop();
    QFile f(File("keep.mp3"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    f.close();

    // The user cancelled the save dialog: the recorder starts without a new file.
    EXPECT_EQ(Rejection([&] { m_capture.Start(); }), "Choose a file to record into");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1), before);
    EXPECT_FALSE(m_control->IsRecording());
}

// Stopped before the first sound (a double press of a toggle shortcut), in every format and
// through a pause: no file that no player opens, no crash, and the status says so.
TEST_F(PulseCaptureTest, ATakeStoppedBeforeItsFirstSoundLeavesNoFileAndSaysSo)
{
    QSignalSpy nothing(m_control, &CPulseCaptureControl::nothingRecorded);
    int n = 0;
    for (const TakeFormat format : TakeFormats::kAll) {
        for (const bool pause : {false, true}) {
            const QString path = File(qPrintable(QStringLiteral("empty%1.%2").arg(++n).arg(TakeFormats::Key(format))));
            const std::string name = path.toStdString();
            m_capture.SetOutputFormat(TakeFormats::OutputFormatValue(format));
            m_capture.SetOutputFile(path);
            ASSERT_EQ(m_capture.Start(), 1) << name;
            if (pause)
                m_capture.Pause();
            m_capture.Stop();
            EXPECT_FALSE(QFile::exists(path)) << name;
            EXPECT_EQ(m_control->LastError(), "Nothing was recorded into " + path) << name;
            ASSERT_EQ(nothing.size(), 1) << name;
            EXPECT_EQ(nothing.takeFirst().at(0).toString(), path) << name;
        }
    }
    EXPECT_TRUE(CTakeJournal::List().empty());

    // A take that got sound is kept as ever, and says nothing of the kind.
    m_capture.SetOutputFormat(TakeFormats::OutputFormatValue(TakeFormat::Mp3));
    Record(File("sound.mp3"), 1000);
    m_capture.Stop();
    EXPECT_TRUE(DecodeMp3(File("sound.mp3")).ok);
    EXPECT_EQ(m_control->LastError(), "");
    EXPECT_TRUE(nothing.isEmpty());
}

TEST_F(PulseCaptureTest, StartRejectsWhatItCannotDo)
{
    m_capture.SetOutputFile("/nonexistent-folder/take.mp3");
    const QString unwritable = Rejection([&] { m_capture.Start(); });
    EXPECT_TRUE(unwritable.startsWith("Cannot write '/nonexistent-folder/take.mp3': No such file")) << unwritable.toStdString();

    m_capture.SetOutputFile(File("x.mp3"));
    m_capture.SetMp3Bitrate(100);
    EXPECT_TRUE(Rejection([&] { m_capture.Start(); }).contains("100 kbit/s is not an MP3 bitrate"));
    m_capture.SetMp3Bitrate(128);
    m_capture.SetOutputFormat(1);
    EXPECT_TRUE(Rejection([&] { m_capture.Start(); }).contains("Output format 1 cannot be recorded"));
    EXPECT_FALSE(QFile::exists(File("x.mp3")));
}

TEST_F(PulseCaptureTest, ANewFileWhileRecordingFinishesTheOldOne)
{
    Record(File("first.mp3"), 1500);
    m_capture.SetOutputFile(File("second.mp3"));
    EXPECT_EQ(m_capture.Start(), 1);
    QTest::qWait(1500);
    m_capture.Stop();
    const DecodedMp3 first = DecodeMp3(File("first.mp3"));
    const DecodedMp3 second = DecodeMp3(File("second.mp3"));
    ASSERT_TRUE(first.ok && second.ok);
    EXPECT_TRUE(first.hasLameTag);
    EXPECT_GT(second.Seconds(), 0.5);
}

TEST_F(PulseCaptureTest, AVanishingDeviceEndsTheRecordingAndKeepsTheFile)
{
    QSignalSpy faulted(m_control, &CPulseCaptureControl::faulted);
    Record(File("vanished.mp3"), 3500);
    const QString module = m_server.Pactl({"list", "short", "modules"}).split('\n').filter("module-remap-source").value(0).section('\t', 0, 0);
    ASSERT_FALSE(module.isEmpty());
    m_server.Pactl({"unload-module", module});
    for (int i = 0; i < 50 && faulted.isEmpty(); ++i)
        QTest::qWait(100);
    ASSERT_EQ(faulted.size(), 1);
    EXPECT_FALSE(m_control->IsRecording());
    EXPECT_TRUE(m_control->LastError().startsWith("The sound device stopped delivering audio."))
        << m_control->LastError().toStdString();
    EXPECT_EQ(m_control->StatusView()->Error(), m_control->LastError());
    const DecodedMp3 mp3 = DecodeMp3(File("vanished.mp3"));
    ASSERT_TRUE(mp3.ok);
    EXPECT_TRUE(mp3.hasLameTag);
    EXPECT_GT(mp3.Seconds(), 0.5);
}

TEST_F(PulseCaptureTest, TheServerGoingAwayEndsTheRecordingAndKeepsTheFile)
{
    QSignalSpy faulted(m_control, &CPulseCaptureControl::faulted);
    Record(File("server.mp3"), 3500);
    m_server.Kill();
    for (int i = 0; i < 50 && faulted.isEmpty(); ++i)
        QTest::qWait(100);
    ASSERT_EQ(faulted.size(), 1);
    EXPECT_FALSE(m_control->IsRecording());
    EXPECT_TRUE(m_control->LastError().startsWith("The sound server went away.")) << m_control->LastError().toStdString();
    const DecodedMp3 mp3 = DecodeMp3(File("server.mp3"));
    ASSERT_TRUE(mp3.ok);
    EXPECT_TRUE(mp3.hasLameTag);
    EXPECT_GT(mp3.Seconds(), 0.5);
    // With no server, the lists are empty and a new start says why.
    EXPECT_EQ(m_capture.GetSpeakerCount(), 0);
    m_capture.SetOutputFile(File("again.mp3"));
    EXPECT_TRUE(Rejection([&] { m_capture.Start(); }).startsWith("The sound server is not running"));
}

TEST_F(PulseCaptureTest, AFullDiskEndsTheRecordingWithOneWellFormedMessage)
{
    QWidget window;
    m_capture.setParent(&window);
    m_control->SetShowMessages(true);
    QSignalSpy faulted(m_control, &CPulseCaptureControl::faulted);
    Record("/dev/full", 0); // every write fails: no space left on the device
    ASSERT_TRUE(faulted.wait(5000));
    QTest::qWait(200);
    EXPECT_FALSE(m_control->IsRecording());
    EXPECT_EQ(m_control->LastError(), "Disk full: recording stopped; 0:00 saved in /dev/full");
    int boxes = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
            ++boxes;
            EXPECT_EQ(box->text(), m_control->LastError());
            box->close();
        }
    EXPECT_EQ(boxes, 1);
    m_capture.setParent(nullptr);
}

TEST_F(PulseCaptureTest, AKilledTakeDecodesAndRecoverGivesItItsTrueLength)
{
    QDir(CTakeJournal::Folder()).removeRecursively(); // no take of another test's
    const QString path = File("killed.mp3");
    QProcess tool;
    tool.start(SKINREC_CAPTURE_TOOL, {"-o", path, "-b", "128"});
    ASSERT_TRUE(tool.waitForStarted());
    // From the first sound in the file on, as the recording's own clock runs.
    ASSERT_TRUE(WaitUntil([&] { return QFileInfo(path).size() > 4096; }, 10000));
    QElapsedTimer recorded;
    recorded.start();
    QTest::qWait(3000);
    ::kill(pid_t(tool.processId()), SIGKILL);
    const double wall = double(recorded.elapsed()) / 1000.0;
    tool.waitForFinished();
    const DecodedMp3 killed = DecodeMp3(path);
    ASSERT_TRUE(killed.ok);
    EXPECT_GT(killed.Seconds(), 2.5);
    EXPECT_GT(LateLevel(killed, 440), 0.1);

    QProcess recover;
    recover.start(SKINREC_CAPTURE_TOOL, {"--recover"});
    ASSERT_TRUE(recover.waitForFinished(15000));
    EXPECT_EQ(recover.exitCode(), 0) << recover.readAllStandardError().toStdString();
    const QString said = QString::fromUtf8(recover.readAllStandardOutput());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Recovered %1 \\(0:0[2-9]\\)\n$").arg(QRegularExpression::escape(path)))
                    .match(said)
                    .hasMatch())
        << said.toStdString();
    const DecodedMp3 mended = DecodeMp3(path);
    ASSERT_TRUE(mended.ok && mended.hasLameTag);
    EXPECT_EQ(mended.headerFrames, int64_t(mended.frameBitrates.size()));
    // Everything up to the kill but what the last write and the encoder held.
    std::printf("kill -9 after %.2f s of sound: %.2f s in the file, %.2f s lost at most\n", wall + 0.1, mended.Seconds(),
                wall + 0.1 - mended.Seconds());
    EXPECT_GT(mended.Seconds(), wall - 0.5);

    // Done once: nothing more to do, and said by nothing at all.
    recover.start(SKINREC_CAPTURE_TOOL, {"--recover"});
    ASSERT_TRUE(recover.waitForFinished(15000));
    EXPECT_EQ(recover.exitCode(), 0);
    EXPECT_TRUE(recover.readAllStandardOutput().isEmpty());
    EXPECT_FALSE(recover.readAllStandardError().contains("skinrec-capture:"));
}






// A take whose note cannot be written is recorded all the same, and says so: on stderr from the
// command line, in the status (and a signal) from the control.
TEST_F(PulseCaptureTest, ATakeThatCannotBeNotedSaysItIsNotProtected)
{
    const QString notAFolder = File("state");
    QFile(notAFolder).open(QIODevice::WriteOnly);
    const QString said = "This take is not protected against a crash: cannot write its note in " + notAFolder
                         + "/skinrec (the folder cannot be made)";
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_STATE_HOME", notAFolder);
    tool.setProcessEnvironment(env);
    tool.start(SKINREC_CAPTURE_TOOL, {"-o", File("cli.mp3"), "-t", "1", "--no-mix"});
    ASSERT_TRUE(tool.waitForFinished(15000));
    const QString err = QString::fromUtf8(tool.readAllStandardError());
    EXPECT_EQ(tool.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(err.contains("skinrec-capture: " + said + "\n")) << err.toStdString();
    EXPECT_TRUE(DecodeMp3(File("cli.mp3")).ok);

    const QByteArray state = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(notAFolder));
    QSignalSpy unprotected(m_control, &CPulseCaptureControl::unprotected);
    Record(File("window.mp3"), 500);
    qputenv("XDG_STATE_HOME", state);
    m_capture.Stop();
    ASSERT_EQ(unprotected.size(), 1);
    EXPECT_EQ(unprotected.front().at(0).toString(), said);
    EXPECT_TRUE(DecodeMp3(File("window.mp3")).ok);
}

TEST_F(PulseCaptureTest, ASilentInputIsReportedAndASoundingOneIsNot)
{
    // A second input that hears nothing: a null sink's monitor made into a source.
    m_server.Pactl({"load-module", "module-null-sink", "sink_name=quiet", "sink_properties=device.description=QuietFeed"});
    m_server.Pactl({"load-module", "module-remap-source", "master=quiet.monitor", "source_name=quietmic",
                    "source_properties=device.description=Quiet"});
    int quiet = -1;
    for (int i = 0; i < 50 && quiet < 0; ++i) {
        for (int16_t d = 0; d < m_capture.GetAudioDeviceCount(); ++d)
            if (m_capture.GetAudioDeviceName(d) == "Quiet")
                quiet = d;
        if (quiet < 0)
            QTest::qWait(100);
    }
    ASSERT_GE(quiet, 0);

    const auto [silentCode, silentErr] = RunTool({"-o", File("silent.mp3"), "-d", QString::number(quiet), "--no-mix", "-t", "7"});
    EXPECT_EQ(silentCode, 0) << silentErr.toStdString();
    EXPECT_EQ(silentErr.count("skinrec-capture: no sound from Quiet for 5 s\n"), 1) << silentErr.toStdString();
    const auto [soundCode, soundErr] = RunTool({"-o", File("sound.mp3"), "--no-mix", "-t", "6"});
    EXPECT_EQ(soundCode, 0) << soundErr.toStdString();
    EXPECT_FALSE(soundErr.contains("no sound")) << soundErr.toStdString();

    // The window's status says it while it lasts.
    QSignalSpy silence(m_control, &CPulseCaptureControl::silenceChanged);
    m_capture.SetSpeakerMixing(0);
    m_capture.SetAudioDevice(int16_t(quiet));
    m_capture.SetMp3Bitrate(128);
    m_capture.SetOutputFormat(2);
    m_capture.SetOutputFile(File("window.mp3"));
    ASSERT_EQ(m_capture.Start(), 1);
    ASSERT_TRUE(silence.wait(9000));
    EXPECT_TRUE(silence.last().at(0).toBool());
    EXPECT_EQ(m_control->StatusView()->Notice(), "No sound from Quiet");
    m_capture.Stop();
    EXPECT_TRUE(m_control->StatusView()->Notice().isEmpty());
}

TEST_F(PulseCaptureTest, AFullDiskStopsTheTakeAndSaysWhatWasSaved)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a small file system of the test's own needs root to mount";
    QTemporaryDir mount;
    ASSERT_EQ(QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", mount.path()}), 0);
    const QString path = mount.filePath("full.mp3");
    // 320 kbit/s fills 256 KiB in about six seconds: too little room from the start.
    const auto [code, err] = RunTool({"-o", path, "-b", "320", "--no-mix"}, 60000);
    const DecodedMp3 mp3 = DecodeMp3(path);
    const qint64 size = QFileInfo(path).size();
    QProcess::execute("umount", {mount.path()});

    EXPECT_EQ(code, 1) << err.toStdString();
    EXPECT_EQ(err.count("skinrec-capture: Space for about 0:0"), 1) << err.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Disk full: recording stopped; 0:0\\d saved in %1\n")
                                       .arg(QRegularExpression::escape(path)))
                    .match(err)
                    .hasMatch())
        << err.toStdString();
    EXPECT_FALSE(err.contains("No space left on device"));
    // What fitted is there, ending on a whole frame: every frame decodes at the take's rate.
    ASSERT_TRUE(mp3.ok);
    EXPECT_GT(mp3.Seconds(), 3.0);
    EXPECT_GT(size, 0);
    for (const int b : mp3.frameBitrates)
        ASSERT_EQ(b, 320);
    // The header states what is there, not what the encoder made.
    EXPECT_EQ(mp3.headerFrames, int64_t(mp3.frameBitrates.size()));
}

// The time left on a small disk is told from the rate the take has been writing at, in every
// format: two tones take a fifth in FLAC of what music's nominal rate would, about the nominal
// rate in Opus. What is said is then what fits, told apart by the time the disk fills.
TEST_F(PulseCaptureTest, TheTimeLeftOnTheDiskComesFromWhatTheTakeWrote)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a small file system of the test's own needs root to mount";
    const struct {
        const char* format;
        const char* size; // about 15 s of either
    } cases[] = {{"flac", "size=400k"}, {"opus", "size=256k"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        QTemporaryDir mount;
        ASSERT_EQ(QProcess::execute("mount", {"-t", "tmpfs", "-o", c.size, "tmpfs", mount.path()}), 0);
        const QString path = mount.filePath(QStringLiteral("full.%1").arg(c.format));
        QProcess tool;
        QElapsedTimer clock;
        QString said;
        std::vector<std::pair<qint64, QString>> lines; // each with when it came
        QObject::connect(&tool, &QProcess::readyReadStandardError, [&] {
            said += QString::fromUtf8(tool.readAllStandardError());
            for (qsizetype end; (end = said.indexOf(u'\n')) >= 0; said.remove(0, end + 1))
                lines.emplace_back(clock.elapsed(), said.left(end));
        });
        clock.start();
        tool.start(SKINREC_CAPTURE_TOOL, {"-o", path});
        const bool ended = WaitUntil([&] { return tool.state() == QProcess::NotRunning; }, 60000);
        if (!ended)
            tool.kill();
        tool.waitForFinished();
        QProcess::execute("umount", {mount.path()});
        ASSERT_TRUE(ended);
        EXPECT_EQ(tool.exitCode(), 1);

        const QRegularExpression low("^skinrec-capture: Space for about (\\d+):(\\d\\d) of recording left on the disk of full\\.");
        const QRegularExpression full("^skinrec-capture: Disk full: recording stopped; \\d+:\\d\\d saved in ");
        std::vector<std::pair<qint64, double>> estimates;
        std::optional<qint64> filled;
        QString all;
        for (const auto& [at, line] : lines) {
            all += line + u'\n';
            if (const auto m = low.match(line); m.hasMatch())
                estimates.emplace_back(at, m.captured(1).toDouble() * 60 + m.captured(2).toDouble());
            if (full.match(line).hasMatch())
                filled = at;
        }
        ASSERT_EQ(estimates.size(), 1u) << all.toStdString();
        ASSERT_TRUE(filled.has_value()) << all.toStdString();
        const double fitted = double(*filled - estimates[0].first) / 1000;
        // Said in whole seconds, rounded down, within one check of three seconds of the take.
        EXPECT_NEAR(estimates[0].second, fitted, 2 + 0.15 * fitted) << all.toStdString();
        EXPECT_GT(fitted, 5) << all.toStdString();
    }
}

TEST_F(PulseCaptureTest, TwoRecordersNeverShareAFile)
{
    const QString path = File("shared.mp3");
    QProcess first;
    first.start(SKINREC_CAPTURE_TOOL, {"-o", path});
    ASSERT_TRUE(first.waitForStarted());
    QTest::qWait(1500);
    const auto [code, err] = RunTool({"-o", path, "-t", "1"});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(err.contains("is being recorded now")) << err.toStdString();
    QTest::qWait(1000);
    ::kill(pid_t(first.processId()), SIGINT);
    ASSERT_TRUE(first.waitForFinished(5000));
    EXPECT_EQ(first.exitCode(), 0);
    // The first take is whole: one clean stream from start to end.
    const DecodedMp3 mp3 = DecodeMp3(path);
    ASSERT_TRUE(mp3.ok);
    EXPECT_TRUE(mp3.hasLameTag);
    EXPECT_GT(mp3.Seconds(), 2.0);
    EXPECT_GT(LateLevel(mp3, 440), 0.1);
}

// A pipe whose reader never reads: a stop signal still ends the recorder at once, and says why.
TEST_F(PulseCaptureTest, AStalledReaderDoesNotHoldTheRecorderUp)
{
    const QString fifo = File("stalled.wav");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK); // never reads
    ASSERT_GE(reader, 0);
    QProcess tool;
    tool.start(SKINREC_CAPTURE_TOOL, {"-f", "wav", "-o", fifo, "-t", "20", "--no-mix"});
    ASSERT_TRUE(tool.waitForStarted());
    QTest::qWait(2000); // WAV fills a pipe's 64 KiB in under half a second
    ::kill(pid_t(tool.processId()), SIGTERM);
    const bool ended = tool.waitForFinished(3000);
    if (!ended) {
        tool.kill();
        tool.waitForFinished();
    }
    ::close(reader);
    ASSERT_TRUE(ended) << "still running 3 s after SIGTERM";
    EXPECT_EQ(tool.exitCode(), 1);
    EXPECT_TRUE(tool.readAllStandardError().contains("nothing reads it any more"));
}

TEST_F(PulseCaptureTest, APipeIsRecordedIntoWithoutALengthHeader)
{
    QProcess tool;
    tool.start("bash", {"-c", QStringLiteral("'%1' -o /dev/stdout -t 2 --no-mix | cat > '%2'")
                                  .arg(QStringLiteral(SKINREC_CAPTURE_TOOL), File("piped.mp3"))});
    ASSERT_TRUE(tool.waitForFinished(15000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_FALSE(tool.readAllStandardError().contains("Illegal seek"));
    const DecodedMp3 mp3 = DecodeMp3(File("piped.mp3"));
    ASSERT_TRUE(mp3.ok);
    EXPECT_GE(mp3.Seconds(), 2.0);
}


// Killed, then recovered: WAV and FLAC headers state the length the file really holds.
TEST_F(PulseCaptureTest, AKilledWavOrFlacTakeGetsItsTrueLengthBack)
{
    QDir(CTakeJournal::Folder()).removeRecursively();
    for (const char* name : {"killed.wav", "killed.flac"}) {
        const QString path = File(name);
        QProcess tool;
        tool.start(SKINREC_CAPTURE_TOOL, {"-o", path});
        ASSERT_TRUE(tool.waitForStarted());
        ASSERT_TRUE(WaitUntil([&] { return QFileInfo(path).size() > 200000; }, 10000)) << name;
        QTest::qWait(1500);
        ::kill(pid_t(tool.processId()), SIGKILL);
        tool.waitForFinished();

        QProcess recover;
        recover.start(SKINREC_CAPTURE_TOOL, {"--recover"});
        ASSERT_TRUE(recover.waitForFinished(15000));
        EXPECT_EQ(recover.exitCode(), 0);
        EXPECT_TRUE(recover.readAllStandardOutput().startsWith(("Recovered " + path).toUtf8())) << name;
        const DecodedAudio take = DecodeWithFfmpeg(path);
        ASSERT_TRUE(take.ok) << name;
        EXPECT_GT(take.Seconds(), 1.5) << name;
        EXPECT_NEAR(take.headerSeconds, take.Seconds(), 0.01) << name;
        EXPECT_GT(ToneLevel(take.left, take.rate, 440), 0.1) << name;
    }
}

TEST_F(PulseCaptureTest, AFrozenServerIsGivenUpOnWithinSeconds)
{
    m_server.Freeze(true);
    QElapsedTimer clock;
    clock.start();
    const auto [code, err] = RunTool({"--list"}, 40000);
    const qint64 ms = clock.elapsed();
    m_server.Freeze(false);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(err.contains("The sound server does not answer")) << err.toStdString();
    // libpulse alone would wait 30 s.
    EXPECT_LT(ms, 20000);
}



TEST_F(PulseCaptureTest, WaveformFollowsItsSettings)
{
    QWidget host;
    host.resize(600, 300);
    m_capture.SetWaveFormHost(int32_t(host.winId()));
    m_capture.SetWaveFormEnabled(1);
    m_capture.SetWaveFormFloating(0);
    m_capture.SetWaveFormRect(19, 63, 548, 228);
    m_capture.ShowWaveForm(1);
    CWaveformView* wave = m_control->WaveformView();
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->parentWidget(), &host);
    EXPECT_EQ(wave->geometry(), QRect(19, 63, 529, 165));

    m_capture.SetWaveFormDivisor(40);
    EXPECT_EQ(wave->Divisor(), 12);
    m_capture.SetChannelOffset(0, 50);
    m_capture.SetChannelOffset(1, -80);
    EXPECT_EQ(wave->ChannelOffset(1), -50);
    m_capture.SetChannelColor(1, int32_t(RGB(255, 0, 0)));
    m_capture.SetWaveFormBackColor(int32_t(RGB(0, 0, 0)));

    // Idle: flat lines, the left one half the height down.
    const QImage idle = wave->grab().toImage();
    EXPECT_EQ(QColor(idle.pixel(100, 10)), QColor(0, 0, 0));
    EXPECT_NE(QColor(idle.pixel(100, 123)), QColor(0, 0, 0));

    m_capture.SetWaveFormFloating(1);
    m_capture.SetWaveFormCaption("My WaveForm");
    m_capture.SetWaveFormRect(10, 20, 310, 140);
    m_capture.ShowWaveForm(1);
    EXPECT_TRUE(wave->isWindow());
    EXPECT_EQ(wave->windowTitle(), "My WaveForm");
    // A tool window of the window that hosts the control, so it stays with the recorder.
    EXPECT_EQ(wave->parentWidget(), m_capture.window());
    EXPECT_EQ(wave->windowType(), Qt::Tool);
    m_capture.ShowWaveForm(0);
    EXPECT_FALSE(wave->isVisible());

    // A floating waveform goes when its recording ends.
    Record(File("floating.mp3"), 300);
    m_capture.ShowWaveForm(1);
    EXPECT_TRUE(wave->isVisible());
    m_capture.Stop();
    EXPECT_FALSE(wave->isVisible());
}



// A silent input with silence skipped: the take keeps the hold and then waits, and says so;
// a pause is a pause, and the take holds what was written.
TEST_F(PulseCaptureTest, SkippingSilenceWaitsForSoundAndSaysSo)
{
    m_server.AddSource("quiet", "Quiet Room");
    const QString wav = File("quiet.wav");
    ASSERT_TRUE(PulseServer::WriteWav(wav, std::vector<int16_t>(44100 * 6, 0)));
    QProcess player;
    player.start("paplay", {"--latency-msec=100", "-d", "quiet-feed", wav});
    QTest::qWait(300);
    const auto inputs = m_control->AudioDevices();
    const auto quiet = std::find_if(inputs.begin(), inputs.end(), [](const auto& d) { return d.name == "quiet"; });
    ASSERT_NE(quiet, inputs.end());
    m_control->SetSkipSilence(0.5);
    m_capture.SetSpeakerMixing(0);
    m_capture.SetAudioDevice(int16_t(quiet - inputs.begin()));
    m_capture.SetInputPin(0);
    m_capture.SetOutputFormat(2);
    m_capture.SetOutputFile(File("quiet.mp3"));
    ASSERT_EQ(m_capture.Start(), 1);
    const CStatusView& status = *m_control->StatusView();
    ASSERT_TRUE(WaitUntil([&] { return m_control->IsWaitingForSound(); }, 4000));
    EXPECT_EQ(status.StateText(), "Waiting for sound");
    m_capture.Pause();
    EXPECT_FALSE(m_control->IsWaitingForSound());
    EXPECT_EQ(status.StateText(), "Paused");
    m_capture.Start();
    ASSERT_TRUE(WaitUntil([&] { return m_control->IsWaitingForSound(); }, 4000));
    QTest::qWait(1000);
    m_capture.Stop();
    EXPECT_EQ(status.StateText(), "Stopped");
    // Each stretch of silence, before the pause and after it, kept its half second and no more.
    const DecodedMp3 mp3 = DecodeMp3(File("quiet.mp3"));
    ASSERT_TRUE(mp3.ok);
    EXPECT_NEAR(mp3.Seconds(), 1.0, 0.06);
    EXPECT_NEAR(status.Elapsed(), 1.0, 0.06);
    player.kill();
    player.waitForFinished();
}

} // namespace
