// The command-line recorder against a private sound server: listing, naming devices, timed
// takes, skipping silence, signals, and what it refuses.
#include "FfmpegDecode.h"
#include "PulseCaptureFixture.h"
#include "TestTones.h"
#include "capture/takes/TakeFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <csignal>
#include <memory>
#include <gtest/gtest.h>

namespace {

TEST_F(PulseCaptureTest, CommandLineRecorderListsRecordsAndStopsOnSignals)
{
    QProcess list;
    list.start(SKINREC_CAPTURE_TOOL, {"--list"});
    ASSERT_TRUE(list.waitForFinished(10000));
    const QString listing = QString::fromUtf8(list.readAllStandardOutput());
    EXPECT_TRUE(listing.contains("Speakers:\n  0: Speaker (speaker)\n")) << listing.toStdString();
    EXPECT_TRUE(listing.contains("Audio devices:\n  0: Microphone (mic)\nInput ports:\n  0: ")) << listing.toStdString();

    QProcess timed;
    timed.start(SKINREC_CAPTURE_TOOL, {"-o", File("timed.mp3"), "-t", "0:00:02", "--no-mix", "-b", "320"});
    ASSERT_TRUE(timed.waitForFinished(10000));
    EXPECT_EQ(timed.exitCode(), 0) << timed.readAllStandardError().toStdString();
    const DecodedMp3 mp3 = DecodeMp3(File("timed.mp3"));
    ASSERT_TRUE(mp3.ok);
    EXPECT_EQ(mp3.frameBitrates.front(), 320);

    // Ctrl+C, SIGTERM and a closed terminal all finish the file.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        QProcess interrupted;
        const QString path = File(qPrintable(QStringLiteral("signal%1.mp3").arg(signal)));
        interrupted.start(SKINREC_CAPTURE_TOOL, {"-o", path});
        ASSERT_TRUE(interrupted.waitForStarted());
        QTest::qWait(2000);
        ::kill(pid_t(interrupted.processId()), signal);
        ASSERT_TRUE(interrupted.waitForFinished(5000)) << signal;
        EXPECT_EQ(interrupted.exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(interrupted.exitCode(), 0) << signal;
        const DecodedMp3 mp3 = DecodeMp3(path);
        EXPECT_TRUE(mp3.hasLameTag) << signal;
        EXPECT_GT(mp3.Seconds(), 1.0) << signal;
    }

    QProcess rejected;
    rejected.start(SKINREC_CAPTURE_TOOL, {"-o", "/nonexistent-folder/x.mp3"});
    ASSERT_TRUE(rejected.waitForFinished(10000));
    EXPECT_EQ(rejected.exitCode(), 1);
    EXPECT_TRUE(rejected.readAllStandardError().contains("Cannot write"));
}

// A take that ends well is on the disk before its note goes: a power cut right after a stop
// finds either the note or the whole file. Seen through the system calls, in every format.
TEST_F(PulseCaptureTest, AFinishedTakeIsSyncedBeforeItsNoteGoes)
{
    for (const TakeFormat format : TakeFormats::kAll) {
        const QString path = File(qPrintable("synced." + TakeFormats::Key(format)));
        const QString trace = File(qPrintable("trace." + TakeFormats::Key(format)));
        QProcess tool;
        tool.start("strace", {"-f", "-qq", "-e", "trace=openat,fdatasync,unlink", "-o", trace, SKINREC_CAPTURE_TOOL,
                              "-o", path, "-t", "1", "--no-mix"});
        ASSERT_TRUE(tool.waitForFinished(20000));
        if (tool.exitCode() != 0 && !QFile::exists(path))
            GTEST_SKIP() << "strace cannot trace here: " << tool.readAllStandardError().toStdString();
        QFile log(trace);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QString calls = QString::fromUtf8(log.readAll());
        // The take's descriptor, its sync, and the note's removal after it.
        const QRegularExpression open(QStringLiteral("openat\\(.*\"%1\".* = (\\d+)").arg(QRegularExpression::escape(path)));
        const QRegularExpressionMatch opened = open.match(calls);
        ASSERT_TRUE(opened.hasMatch()) << calls.toStdString();
        const qsizetype synced = calls.indexOf(QStringLiteral("fdatasync(%1)").arg(opened.captured(1)), opened.capturedEnd());
        const qsizetype noteGone = calls.indexOf(QRegularExpression("unlink\\(\".*/take-[^\"]*\\.json\"\\)"));
        EXPECT_GE(synced, 0) << TakeFormats::Key(format).toStdString();
        EXPECT_GT(noteGone, synced) << TakeFormats::Key(format).toStdString();
    }
}

TEST_F(PulseCaptureTest, TimedRecordingHoldsExactlyThatMuchAudio)
{
    // With the LAME tag the decoder drops the encoder's padding: within one frame of 3 s. An
    // 8 kbit/s frame is too small to hold the tag, so its padding (under a quarter second) stays.
    const struct {
        const char* kbps;
        bool tagged;
        double slack;
    } cases[] = {{"320", true, 1152.0 / 44100}, {"128", true, 1152.0 / 44100}, {"8", false, 0.25}};
    for (const auto& c : cases) {
        const QString path = File("timed.mp3");
        QFile::remove(path);
        const auto [code, err] = RunTool({"-o", path, "-t", "3", "-b", c.kbps});
        EXPECT_EQ(code, 0) << err.toStdString();
        const DecodedMp3 mp3 = DecodeMp3(path);
        ASSERT_TRUE(mp3.ok) << c.kbps;
        EXPECT_EQ(mp3.hasLameTag, c.tagged) << c.kbps;
        EXPECT_GE(mp3.Seconds(), 3.0 - 1e-6) << c.kbps;
        EXPECT_LE(mp3.Seconds(), 3.0 + c.slack) << c.kbps;
        for (const int b : mp3.frameBitrates)
            ASSERT_EQ(b, std::atoi(c.kbps));
    }
}

// The shortest lengths there are still end the take: one frame is one frame, never "no limit".
TEST_F(PulseCaptureTest, TheShortestTimedTakesHoldTheirFrames)
{
    const struct {
        QStringList args;
        size_t frames;
    } cases[] = {{{"-t", "0.0000227"}, 1}, {{"-t", "0.0001"}, 4}, {{"-t", "0:00:00.001", "--skip-silence=0.0000227"}, 44}};
    for (const auto& c : cases) {
        const QString path = File("shortest.wav");
        QFile::remove(path);
        const auto [code, err] = RunTool(QStringList{"-o", path, "--no-mix"} + c.args, 10000);
        EXPECT_EQ(code, 0) << c.args.join(' ').toStdString() << ": " << err.toStdString();
        const DecodedAudio wav = DecodeWithFfmpeg(path);
        ASSERT_TRUE(wav.ok) << c.args.join(' ').toStdString();
        EXPECT_EQ(wav.left.size(), c.frames) << c.args.join(' ').toStdString();
    }
}

TEST_F(PulseCaptureTest, WithoutAnOutputTheTakeGetsTheDefaultNameHere)
{
    QTemporaryDir here;
    QProcess tool;
    tool.setWorkingDirectory(here.path());
    tool.start(SKINREC_CAPTURE_TOOL, {"-t", "1", "--no-mix"});
    ASSERT_TRUE(tool.waitForFinished(15000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QStringList files = QDir(here.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(QRegularExpression("^Recording \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.mp3$").match(files[0]).hasMatch())
        << files[0].toStdString();
    const DecodedMp3 mp3 = DecodeMp3(here.filePath(files[0]));
    ASSERT_TRUE(mp3.ok);
    EXPECT_EQ(mp3.title + ".mp3", files[0]);
    EXPECT_TRUE(mp3.hasLameTag);
}

TEST_F(PulseCaptureTest, CommandLineRecorderRejectsIndicesOutOfRange)
{
    // Three speakers (the microphone's feed is a sink too), one audio device, one input pin.
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"-d", "1"}, "audio device '1' is not in the list: give -1 to 0"},
        {{"-d", "abc"}, "audio device 'abc' is not in the list: give -1 to 0"},
        {{"-p", "3"}, "input port '3' is not in the list: give -1 to 0"},
        {{"-d", "usb"}, "audio device 'usb' is not in the list: give -1 to 0, a name or a part of one:\n  0: Microphone (mic)"},
        {{"-s", "e"}, "speaker 'e' matches more than one: give more of the name:\n  0: Speaker (speaker)\n"},
        {{"-s", "3"}, "speaker '3' is not in the list: give -1 to 2"},
        {{"-s", "-2"}, "speaker '-2' is not in the list: give -1 to 2"},
        {{"-t", "soon"}, "--time takes a length above 0 and up to a week (90, 90s, 1m30s, 1h, 1:30 or 1:30:00), not 'soon'"},
        {{"-t", "0"}, "--time takes a length above 0"},
        {{"-t", "nan"}, "--time takes a length above 0"},
        {{"-t", "inf"}, "--time takes a length above 0"},
        {{"-t", "1e10"}, "--time takes a length above 0"},
        {{"-t", "1:75"}, "--time takes a length above 0"},
        {{"-t", "200h"}, "--time takes a length above 0"},
        {{"-b", "abc"}, "--bitrate takes an MP3 bitrate from 8 to 320"},
        {{"-b", "13"}, "--bitrate takes an MP3 bitrate from 8 to 320"},
        {{"--bogus"}, "Unknown option 'bogus'"},
        {{"stray"}, "unexpected argument 'stray'"},
    };
    for (const auto& c : cases) {
        const QString path = File("never.mp3");
        const auto [code, err] = RunTool(QStringList{"-o", path} + c.args);
        EXPECT_EQ(code, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(err.contains(c.says)) << err.toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
}

// Devices by the server's name or a part of the description, in any case, as well as by index.
TEST_F(PulseCaptureTest, CommandLineRecorderTakesDevicesByName)
{
    const QStringList cases[] = {
        {"-d", "mic"}, {"-d", "MICRO"}, {"-d", "0"}, {"-s", "speaker"}, {"-s", "Head"}, {"-s", "micfeed"}, {"-p", "0"},
    };
    for (const QStringList& c : cases) {
        const QString path = File("named.mp3");
        const auto [code, err] = RunTool(QStringList{"-o", path, "-t", "0.5"} + c);
        EXPECT_EQ(code, 0) << c.join(' ').toStdString() << err.toStdString();
        EXPECT_TRUE(DecodeMp3(path).ok) << c.join(' ').toStdString();
        QFile::remove(path);
    }
}

TEST(PulseCaptureWithoutServer, CommandLineRecorderSaysWhyAndFails)
{
    QTemporaryDir dir;
    qputenv("PULSE_SERVER", ("unix:" + dir.filePath("none")).toUtf8());
    for (const QStringList& args : {QStringList{"--list"}, QStringList{"-o", dir.filePath("x.mp3"), "-t", "1"}}) {
        const auto [code, err] = RunTool(args);
        EXPECT_EQ(code, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(err.contains("The sound server is not running")) << err.toStdString();
    }
    // The version and the licence need no server.
    QProcess version;
    version.start(SKINREC_CAPTURE_TOOL, {"--version"});
    ASSERT_TRUE(version.waitForFinished(10000));
    EXPECT_EQ(version.exitCode(), 0);
    const QString text = QString::fromUtf8(version.readAllStandardOutput());
    EXPECT_TRUE(text.startsWith("skinrec-capture 0.")) << text.toStdString();
    EXPECT_TRUE(text.contains("GPL-3.0-or-later"));
    qunsetenv("PULSE_SERVER");
    EXPECT_FALSE(QFile::exists(dir.filePath("x.mp3")));
}

TEST(PulseCaptureWithoutServer, ListsNothingAndSaysWhy)
{
    QTemporaryDir dir;
    qputenv("PULSE_SERVER", ("unix:" + dir.filePath("none")).toUtf8());
    CVelorin capture;
    capture.SetControl(CreateCaptureControl(DefaultCaptureClassId()));
    EXPECT_EQ(capture.GetSpeakerCount(), 0);
    EXPECT_EQ(capture.GetAudioDeviceCount(), 0);
    EXPECT_EQ(capture.GetInputPinCount(), 0);
    capture.SetOutputFile(dir.filePath("x.mp3"));
    try {
        capture.Start();
        ADD_FAILURE() << "Start went through";
    } catch (const CDispatchException& e) {
        EXPECT_TRUE(e.Description().startsWith("The sound server is not running")) << e.Description().toStdString();
    }
    qunsetenv("PULSE_SERVER");
}

// Every format from the command line, picked by the extension alone or by --format: each
// decodes (ffmpeg) to the time asked, with both sources and its title.
TEST_F(PulseCaptureTest, EveryFormatIsRecordedFromTheCommandLine)
{
    struct Case {
        QStringList args;
        const char* file;
        const char* codec;
    };
    const Case cases[] = {
        {{}, "take.opus", "opus"},
        {{}, "take.flac", "flac"},
        {{}, "take.ogg", "vorbis"},
        {{}, "take.wav", "pcm_s16le"},
        {{"-f", "flac"}, "named.audio", "flac"},
        {{"--format", "WAV"}, "named.mp3", "pcm_s16le"},
    };
    for (const Case& c : cases) {
        const QString path = File(c.file);
        const auto [code, err] = RunTool(QStringList{"-o", path, "-t", "2"} + c.args);
        ASSERT_EQ(code, 0) << c.file << err.toStdString();
        const DecodedAudio take = DecodeWithFfmpeg(path);
        ASSERT_TRUE(take.ok) << c.file;
        EXPECT_EQ(take.codec, c.codec) << c.file;
        EXPECT_NEAR(take.Seconds(), 2.0, 0.03) << c.file;
        EXPECT_EQ(take.title, QFileInfo(path).completeBaseName()) << c.file;
        const size_t half = take.left.size() / 2;
        EXPECT_GT(ToneLevel(take.left, take.rate, 440, half), 0.1) << c.file;
        EXPECT_GT(ToneLevel(take.left, take.rate, 1000, half), 0.1) << c.file;
    }
    // A bitrate the codec cannot make is moved to the nearest, and said; an unknown format is
    // a wrong command line.
    const auto [moved, said] = RunTool({"-o", File("low.ogg"), "-t", "1", "-b", "32"});
    EXPECT_EQ(moved, 0);
    EXPECT_TRUE(said.contains("skinrec-capture: Ogg Vorbis records at 64 kbit/s (asked: 32)")) << said.toStdString();
    const auto [wrong, why] = RunTool({"-o", File("x.aac"), "-f", "aac", "-t", "1"});
    EXPECT_EQ(wrong, 2);
    EXPECT_TRUE(why.contains("--format takes mp3, opus, flac, ogg or wav, not 'aac'")) << why.toStdString();
    EXPECT_FALSE(QFileInfo::exists(File("x.aac")));
}

TEST_F(PulseCaptureTest, SplitChannelsPutTheInputLeftAndTheSpeakerRightInEveryFormat)
{
    // The microphone hears 440 Hz, the speaker plays 1000 Hz.
    for (const char* name : {"split.mp3", "split.opus", "split.flac", "split.ogg", "split.wav"}) {
        const QString path = File(name);
        const auto [code, err] = RunTool({"-o", path, "-t", "2", "--split-channels"});
        ASSERT_EQ(code, 0) << name << err.toStdString();
        const DecodedAudio take = DecodeWithFfmpeg(path);
        ASSERT_TRUE(take.ok) << name;
        EXPECT_NEAR(take.Seconds(), 2.0, 0.03) << name;
        const size_t half = take.left.size() / 2;
        EXPECT_GT(ToneLevel(take.left, take.rate, 440, half), 0.1) << name;
        EXPECT_LT(ToneLevel(take.left, take.rate, 1000, half), 0.01) << name;
        EXPECT_GT(ToneLevel(take.right, take.rate, 1000, half), 0.1) << name;
        EXPECT_LT(ToneLevel(take.right, take.rate, 440, half), 0.01) << name;
    }
    // Without the speaker, its channel is silent.
    const QString alone = File("alone.flac");
    ASSERT_EQ(RunTool({"-o", alone, "-t", "1", "--split-channels", "--no-mix"}).first, 0);
    const DecodedAudio take = DecodeWithFfmpeg(alone);
    const size_t half = take.left.size() / 2;
    EXPECT_GT(ToneLevel(take.left, take.rate, 440, half), 0.1);
    EXPECT_LT(ToneLevel(take.right, take.rate, 1000, half), 0.01);
    EXPECT_LT(ToneLevel(take.right, take.rate, 440, half), 0.01);
}

// Where a take holds sound: runs of 10 ms windows above about −30 dBFS, as [start, end) seconds.
// A gap under 0.2 s is the feed's underrun on a busy machine, not a pause: it joins its runs.
std::vector<std::pair<double, double>> SoundRuns(const DecodedAudio& take)
{
    const size_t window = size_t(take.rate / 100);
    std::vector<std::pair<double, double>> runs;
    bool in = false;
    for (size_t at = 0; at + window <= take.left.size(); at += window) {
        double energy = 0;
        for (size_t i = at; i < at + window; ++i)
            energy += double(take.left[i]) * take.left[i];
        const bool loud = std::sqrt(energy / double(window)) > 0.03;
        const double t = double(at) / double(take.rate);
        if (loud && !in && (runs.empty() || t - runs.back().second >= 0.2))
            runs.push_back({t, t});
        if (loud)
            runs.back().second = t + 0.01;
        in = loud;
    }
    return runs;
}

TEST_F(PulseCaptureTest, SkippingSilenceKeepsEachToneWholeAndShortensThePause)
{
    // Dictation: 3 s of tone, 6 s of silence, 3 s of tone, recorded by a take of each format at once.
    // The feed starts with a second of silence: the source gives nothing until something plays,
    // and a stream's first tenth of a second is taken for start-up noise.
    m_server.AddSource("dictation", "Dictation");
    std::vector<int16_t> feed(size_t(44100 * 13));
    for (size_t i = 0; i < feed.size(); ++i)
        if ((i >= 1 * 44100 && i < 4 * 44100) || i >= 10 * 44100)
            feed[i] = int16_t(16384 * std::sin(2 * M_PI * 440 * double(i) / 44100));
    const QString wav = File("dictation.wav");
    ASSERT_TRUE(PulseServer::WriteWav(wav, feed));
    const char* const files[] = {"gate.mp3", "gate.opus", "gate.flac", "gate.ogg", "gate.wav"};
    std::vector<std::unique_ptr<QProcess>> tools;
    for (const char* file : files) {
        tools.push_back(std::make_unique<QProcess>());
        tools.back()->start(SKINREC_CAPTURE_TOOL, {"-d", "Dictation", "--no-mix", "--skip-silence", "-o", File(file)});
    }
    for (const auto& tool : tools)
        ASSERT_TRUE(tool->waitForStarted(5000));
    QTest::qWait(1500);
    ASSERT_TRUE(m_server.Play("dictation-feed", wav));
    QTest::qWait(1000);
    for (const auto& tool : tools) {
        ::kill(pid_t(tool->processId()), SIGTERM);
        ASSERT_TRUE(tool->waitForFinished(10000));
        EXPECT_EQ(tool->exitCode(), 0) << tool->readAllStandardError().toStdString();
    }
    for (const char* file : files) {
        const DecodedAudio take = DecodeWithFfmpeg(File(file));
        ASSERT_TRUE(take.ok) << file;
        const auto runs = SoundRuns(take);
        QString runsSaid;
        for (const auto& [from, to] : runs)
            runsSaid += QStringLiteral(" %1-%2").arg(from).arg(to);
        const std::string said = runsSaid.toStdString();
        ASSERT_EQ(runs.size(), 2u) << file << said;
        // Each tone whole, the second not cut at its start; the pause at most 2 s and the lead-in.
        for (const auto& [from, to] : runs)
            EXPECT_NEAR(to - from, 3.0, 0.05) << file << said;
        EXPECT_GE(runs[1].first - runs[0].second, 2.0 - 0.05) << file;
        EXPECT_LE(runs[1].first - runs[0].second, 2.5 + 0.05) << file;
        // What came before the first tone is a silence too.
        EXPECT_LE(runs[0].first, 2.5 + 0.05) << file;
    }
}

} // namespace

// One application's sound, and no other's: two players with tones of their own play into the
// speaker beside its own feed. With --app only the chosen one is on the speakers' channel, both
// of its streams while it plays two; when it stops its part is silent, and when it plays again
// (a new stream) it is followed.
TEST_F(PulseCaptureTest, OneApplicationIsRecordedAndFollowedAndNoOtherEver)
{
    const auto tone = [&](const char* name, int hz) {
        EXPECT_TRUE(PulseServer::WriteWav(File(name), MonoTone(hz, 30)));
        return File(name);
    };
    const QString alphaTone = tone("alpha.wav", 2000), betaTone = tone("beta.wav", 3000),
                  secondTone = tone("second.wav", 2500);
    const auto play = [](QProcess& player, const char* name, const QString& wav) {
        player.start("paplay", {QStringLiteral("--client-name=%1").arg(name), "--latency-msec=100", "-d", "speaker", wav});
        ASSERT_TRUE(player.waitForStarted());
    };
    QProcess alpha, beta, second, again, tool;
    play(alpha, "Alpha", alphaTone);
    play(beta, "Beta", betaTone);
    QTest::qWait(700);

    QProcess lister;
    lister.start(SKINREC_CAPTURE_TOOL, {"--list"});
    ASSERT_TRUE(lister.waitForFinished(15000));
    const QString list = QString::fromUtf8(lister.readAllStandardOutput());
    const QString playing = list.section(QStringLiteral("Applications playing:\n"), 1);
    EXPECT_TRUE(playing.contains(QStringLiteral("  Alpha (pacat)\n")) && playing.contains(QStringLiteral("  Beta (pacat)\n")))
        << list.toStdString();
    EXPECT_EQ(RunTool({"-a", "alpha", "--no-mix", "-o", File("no.wav"), "-t", "1"}).first, 2);

    const QString path = File("alpha-only.wav");
    tool.start(SKINREC_CAPTURE_TOOL, {"-a", "alpha", "--split-channels", "-o", path, "-t", "9"});
    ASSERT_TRUE(tool.waitForStarted());
    QTest::qWait(1000);
    play(second, "Alpha", secondTone);
    QTest::qWait(2000);
    alpha.kill();
    second.kill();
    alpha.waitForFinished();
    second.waitForFinished();
    QTest::qWait(3000);
    play(again, "Alpha", alphaTone);
    ASSERT_TRUE(tool.waitForFinished(20000)) << tool.readAllStandardError().toStdString();
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    again.kill();
    beta.kill();
    again.waitForFinished();
    beta.waitForFinished();

    const DecodedAudio take = DecodeWithFfmpeg(path);
    ASSERT_TRUE(take.ok);
    const auto level = [&](double hz, double from, double to) {
        return ToneLevel(take.right, take.rate, hz, size_t(from * double(take.rate)), size_t((to - from) * double(take.rate)));
    };
    EXPECT_GT(level(2000, 0.5, 2.0), 0.1);
    // The second stream played for the last 2 s before both were stopped: it is there from its
    // first moments (finding it may take a few tenths of a second), summed with the first.
    double stopped = 0.5;
    while (stopped < 6 && level(2000, stopped, stopped + 0.1) > 0.05)
        stopped += 0.1;
    EXPECT_LT(level(2500, 0.2, stopped - 2.3), 0.005) << stopped;
    EXPECT_GT(level(2500, stopped - 1.6, stopped - 0.3), 0.1) << stopped;
    EXPECT_GT(level(2000, stopped - 1.6, stopped - 0.3), 0.1) << stopped;
    EXPECT_LT(level(2000, 3.8, 5.2), 0.005); // gone: silence
    EXPECT_LT(level(2500, 3.8, 5.2), 0.005);
    EXPECT_GT(level(2000, 7.0, 8.5), 0.1);   // back, and followed
    for (const double from : {0.5, 2.0, 3.5, 5.0, 6.5, 8.0}) {
        EXPECT_LT(level(3000, from, from + 1), 0.005) << from; // the other application, never
        EXPECT_LT(level(1000, from, from + 1), 0.005) << from; // nor the rest of the speaker
        EXPECT_GT(ToneLevel(take.left, take.rate, 440, size_t(from * double(take.rate)), size_t(take.rate)), 0.1) << from;
    }
}

// A name given to --app means one application, as a device's name means one device: the one it
// names whole comes before those it is a part of, a name that fits several is refused with their
// names (and no file), and one that fits none is said and awaited, the input recorded meanwhile.
TEST_F(PulseCaptureTest, AnApplicationIsNamedAsADeviceIs)
{
    const auto play = [&](QProcess& player, const char* name, int hz) {
        const QString wav = File(qPrintable(QStringLiteral("%1.wav").arg(name)));
        ASSERT_TRUE(PulseServer::WriteWav(wav, MonoTone(hz, 30)));
        player.start("paplay", {QStringLiteral("--client-name=%1").arg(name), "--latency-msec=100", "-d", "speaker", wav});
        ASSERT_TRUE(player.waitForStarted());
    };
    QProcess alpha, alphabet;
    play(alpha, "Alpha", 2000);
    play(alphabet, "Alphabet", 3000);
    QTest::qWait(700);
    const struct {
        const char* name;
        int code;
        const char* said;
        int heard, notHeard; // Hz on the speakers' channel (0: none)
        bool lateComer;      // the application starts 1.5 s into the take
    } cases[] = {
        {"alph", 2, "Application 'alph' matches more than one: give more of the name:\n  Alpha (pacat)\n  Alphabet (pacat)\n", 0, 0, false},
        {"ALPHA", 0, "", 2000, 3000, false},
        {"gamma", 0, "No application named 'gamma' is playing; waiting for it\n", 2500, 2000, true},
    };
    for (const auto& c : cases) {
        const QString path = File(qPrintable(QStringLiteral("take-%1.wav").arg(c.name)));
        QProcess tool, late;
        tool.start(SKINREC_CAPTURE_TOOL, {"-a", c.name, "--split-channels", "-o", path, "-t", "4"});
        ASSERT_TRUE(tool.waitForStarted());
        if (c.lateComer) {
            QTest::qWait(1500);
            play(late, "Gamma", 2500);
        }
        ASSERT_TRUE(tool.waitForFinished(20000)) << c.name;
        late.kill();
        late.waitForFinished();
        const QString said = QString::fromUtf8(tool.readAllStandardError());
        EXPECT_EQ(tool.exitCode(), c.code) << c.name << said.toStdString();
        EXPECT_TRUE(said.endsWith(QString::fromUtf8(c.said))) << c.name << said.toStdString();
        if (c.code != 0) {
            EXPECT_FALSE(QFileInfo::exists(path)) << c.name;
            continue;
        }
        const DecodedAudio take = DecodeWithFfmpeg(path);
        ASSERT_TRUE(take.ok) << c.name;
        const auto level = [&](const std::vector<float>& channel, double hz, double from, double to) {
            return ToneLevel(channel, take.rate, hz, size_t(from * take.rate), size_t((to - from) * take.rate));
        };
        EXPECT_GT(level(take.right, c.heard, 2.8, 3.8), 0.1) << c.name;
        EXPECT_LT(level(take.right, c.notHeard, 0.3, 3.8), 0.005) << c.name;
        if (c.lateComer) { // silence until it plays, and the input all along
            EXPECT_LT(level(take.right, c.heard, 0.3, 1.2), 0.005) << c.name;
        }
        EXPECT_GT(level(take.left, 440, 0.3, 1.2), 0.1) << c.name;
    }
    alpha.kill();
    alphabet.kill();
    alpha.waitForFinished();
    alphabet.waitForFinished();
}
