// The voice and the speakers line up in a take. The rig's microphone is made from the speakers'
// own monitor, so a click played into the speakers reaches both of the recorder's streams at the
// same instant; with each source on a channel of its own, the take's left channel holds the
// microphone's copy of each click and its right channel the speakers'. Each pair must lie
// together, from the first click to the last, with the window shown and minimised, and across a pause.
#include "FfmpegDecode.h"
#include "PulseCaptureFixture.h"
#include "TestTones.h"
#include "capture/takes/TakeFormat.h"
#include "capture/views/CStatusView.h"

#include <QProcess>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kRate = 44100;
constexpr double kClickEvery = 0.37; // seconds; not a multiple of any fragment

// Stereo clicks: a 2 ms burst every kClickEvery seconds for seconds.
std::vector<int16_t> Clicks(double seconds)
{
    std::vector<int16_t> frames(size_t(seconds * kRate) * 2, 0);
    for (double t = 0.2; t < seconds - 0.1; t += kClickEvery) {
        const size_t at = size_t(t * kRate);
        for (size_t i = 0; i < 88; ++i)
            frames[(at + i) * 2] = frames[(at + i) * 2 + 1] = int16_t(i % 2 ? 24000 : -24000);
    }
    return frames;
}

// Where a channel's clicks start, in seconds.
std::vector<double> Onsets(const std::vector<float>& samples)
{
    std::vector<double> out;
    size_t quietUntil = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i >= quietUntil && std::abs(samples[i]) > 0.3f) {
            out.push_back(double(i) / kRate);
            quietUntil = i + size_t(0.1 * kRate);
        }
    }
    return out;
}

struct Offsets {
    std::vector<double> ms; // the speakers' copy less the microphone's, per click, in take order
    size_t unpaired = 0;    // clicks with one copy only
    size_t clicks = 0;
    double seconds = 0;
    std::vector<double> inputOnly; // where the microphone's copies without a speakers' copy lie

    double Median() const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? NAN : sorted[sorted.size() / 2];
    }
    double Spread() const
    {
        const auto [min, max] = std::minmax_element(ms.begin(), ms.end());
        return ms.empty() ? NAN : *max - *min;
    }
};

Offsets Pair(const QString& path)
{
    const DecodedAudio take = DecodeWithFfmpeg(path);
    EXPECT_TRUE(take.ok) << path.toStdString();
    const std::vector<double> input = Onsets(take.left), speakers = Onsets(take.right);
    Offsets o;
    o.clicks = speakers.size();
    for (const double s : speakers) {
        const auto nearest = std::min_element(input.begin(), input.end(),
                                              [&](double a, double b) { return std::abs(a - s) < std::abs(b - s); });
        if (nearest != input.end() && std::abs(*nearest - s) < kClickEvery / 2)
            o.ms.push_back((s - *nearest) * 1000);
        else
            ++o.unpaired;
    }
    for (const double m : input) {
        const bool paired = std::any_of(speakers.begin(), speakers.end(),
                                        [&](double s) { return std::abs(m - s) < kClickEvery / 2; });
        if (!paired) {
            o.inputOnly.push_back(m);
            ++o.unpaired;
        }
    }
    o.seconds = take.Seconds();
    for (const double m : o.inputOnly)
        std::fprintf(stderr, "  the microphone's click at %.3f s has no speakers' copy\n", m);
    std::fprintf(stderr, "%s: %.2f s, %zu clicks, offsets (ms) median %.2f spread %.2f, %zu unpaired\n",
                 qPrintable(path.section('/', -1)), take.Seconds(), o.clicks, o.Median(), o.Spread(), o.unpaired);
    return o;
}

class AlignmentTest : public PulseCaptureTest {
protected:
    void SetUp() override
    {
        PulseCaptureTest::SetUp();
        m_server.Pactl({"load-module", "module-null-sink", "sink_name=clicks",
                        "sink_properties=device.description=Clicks"});
        m_server.Pactl({"load-module", "module-remap-source", "master=clicks.monitor", "source_name=loop",
                        "source_properties=device.description=Loop"});
        Prime("loop");
    }

    // A fresh null sink delivers its first second or two in one late burst: taken here.
    static void Prime(const QString& source)
    {
        QProcess p;
        p.start("bash", {"-c", "timeout 10 parec -d \"$0\" --latency-msec=20 --format=s16le --rate=44100 --channels=2 | head -c 35280 >/dev/null", source});
        p.waitForFinished(15000);
    }

    void TearDown() override
    {
        m_player.kill();
        m_player.waitForFinished();
    }

    // Plays seconds of clicks into the speakers, from before the take starts so the sink runs
    // steadily. PulseAudio hands a source made from a monitor its frames one sink block later
    // than it says; a short player latency keeps that block, and so the rig's own error, small.
    // client: the player's application name; latencyMs: how much sound it keeps with the server.
    void PlayClicks(double seconds, const QString& client = "paplay", int latencyMs = 10)
    {
        ASSERT_TRUE(PulseServer::WriteWav(File("clicks.wav"), Clicks(seconds), 2));
        m_player.start("paplay", {"--client-name=" + client, QStringLiteral("--latency-msec=%1").arg(latencyMs), "-d",
                                  "clicks", File("clicks.wav")});
        QTest::qWait(500);
    }

    // edges: where the take paused or stopped. Input held there for the speakers' frames of its
    // instant goes in at once, so a click in its last fragment may lack the speakers' copy.
    // median: where the speakers' copies lie from the microphone's in this rig (ms).
    static void ExpectAligned(const Offsets& o, size_t atLeast, std::vector<double> edges = {}, double median = 0)
    {
        EXPECT_GE(o.clicks, atLeast);
        edges.push_back(o.seconds);
        size_t atEdges = 0;
        for (const double m : o.inputOnly)
            atEdges += std::any_of(edges.begin(), edges.end(), [&](double e) { return m <= e && m > e - 0.5; }) ? 1 : 0;
        EXPECT_EQ(o.unpaired, atEdges);
        EXPECT_LE(std::abs(o.Median() - median), 5.0);
        EXPECT_LE(o.Spread(), 5.0);
    }

    QProcess m_player;
};

} // namespace

// The command line at the quiet fragment size: every click from the first on.
TEST_F(AlignmentTest, EveryClickOfTheSpeakersLiesWithItsCopyFromTheMicrophone)
{
    PlayClicks(15);
    const QString path = File("quiet.wav");
    const auto [code, said] = RunTool({"-d", "loop", "-s", "clicks", "--split-channels", "-o", path, "-t", "10"}, 40000);
    ASSERT_EQ(code, 0) << said.toStdString();
    ExpectAligned(Pair(path), size_t(10 / kClickEvery) - 1);
}

// One application's clicks lie where the whole speakers' do, whatever the player keeps in its
// buffer with the server: its own stream is placed by when its sink plays them. Both takes run
// at once in one rig, where the whole speakers' offset is the rig's own (PulseAudio hands a
// source made from a monitor its frames a sink block late).
class ApplicationAlignmentTest : public AlignmentTest, public ::testing::WithParamInterface<int> {};

TEST_P(ApplicationAlignmentTest, TheApplicationsClicksLieWhereTheWholeSpeakersDo)
{
    PlayClicks(15, "Clicker", GetParam());
    QProcess whole, application;
    whole.start(SKINREC_CAPTURE_TOOL, {"-d", "loop", "-s", "clicks", "--split-channels", "-o", File("whole.wav"), "-t", "10"});
    application.start(SKINREC_CAPTURE_TOOL,
                      {"-d", "loop", "-a", "Clicker", "--split-channels", "-o", File("application.wav"), "-t", "10"});
    for (QProcess* tool : {&whole, &application}) {
        ASSERT_TRUE(tool->waitForFinished(40000));
        ASSERT_EQ(tool->exitCode(), 0) << tool->readAllStandardError().toStdString();
    }
    const Offsets speakers = Pair(File("whole.wav"));
    ExpectAligned(speakers, size_t(10 / kClickEvery) - 1, {}, speakers.Median());
    ExpectAligned(Pair(File("application.wav")), size_t(10 / kClickEvery) - 1, {}, speakers.Median());
}

// The player's latency in ms: a call's, a short one, a music player's, and a long one. PipeWire
// runs the sink's graph in cycles of 5.3, 5.3, 21.3 and 42.7 ms for them.
INSTANTIATE_TEST_SUITE_P(PlayerLatency, ApplicationAlignmentTest, ::testing::Values(10, 30, 100, 200));

// The window's recorder for a minute: shown, minimised, shown again, paused and resumed. The
// offset neither jumps at a switch nor drifts.
TEST_F(AlignmentTest, TheAlignmentHoldsForAMinuteAcrossSwitchesAndAPause)
{
    PlayClicks(75);
    const auto indexOf = [](int16_t count, const std::function<QString(int16_t)>& name, const QString& wanted) {
        for (int16_t i = 0; i < count; ++i)
            if (name(i).contains(wanted))
                return i;
        return int16_t(-1);
    };
    const int16_t loop = indexOf(m_capture.GetAudioDeviceCount(), [&](int16_t i) { return m_capture.GetAudioDeviceName(i); }, "Loop");
    const int16_t clicks = indexOf(m_capture.GetSpeakerCount(), [&](int16_t i) { return m_capture.GetSpeakerName(i); }, "Clicks");
    ASSERT_GE(loop, 0);
    ASSERT_GE(clicks, 0);
    m_control->SetSplitChannels(true);
    m_capture.SetAudioDevice(loop);
    m_capture.SetSpeakerDevice(clicks);
    m_capture.SetSpeakerMixing(1);
    m_capture.SetOutputFormat(TakeFormats::OutputFormatValue(TakeFormat::Wav));
    const QString path = File("switches.wav");
    m_capture.SetOutputFile(path);
    m_capture.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_capture));
    ASSERT_EQ(m_capture.Start(), 1);
    QTest::qWait(15000);
    m_capture.showMinimized();
    QTest::qWait(15000);
    m_capture.showNormal();
    QTest::qWait(15000);
    const double pausedAt = m_control->StatusView()->Elapsed();
    m_capture.Pause();
    QTest::qWait(1500);
    ASSERT_EQ(m_capture.Start(), 1);
    QTest::qWait(15000);
    m_capture.Stop();

    const Offsets o = Pair(path);
    ExpectAligned(o, size_t(58 / kClickEvery), {pausedAt + 0.1});
    // No drift: the first quarter's clicks lie where the last quarter's do.
    const size_t quarter = o.ms.size() / 4;
    ASSERT_GT(quarter, 10u);
    double first = 0, last = 0;
    for (size_t i = 0; i < quarter; ++i) {
        first += o.ms[i] / double(quarter);
        last += o.ms[o.ms.size() - 1 - i] / double(quarter);
    }
    EXPECT_LE(std::abs(last - first), 1.0);
}

// Speakers unplugged in the middle of a take: the default sink stands in until they come back,
// each change said, from the command line and from the window. The rig's microphone is made from
// the stand-in's monitor, so the stand-in's clicks must lie with their copies from the
// microphone: its stream goes on on the take's time line. The microphone's clicks keep their
// pace through both changes: none of its input is lost, and no silence is put in.
TEST_F(AlignmentTest, SpeakersThatGoAwayGiveWayToTheDefaultUntilTheyComeBack)
{
    // The clicks' sink stands in. A new default draws the streams that followed the old one
    // (PulseAudio moves the rig's own tone feed): they go back.
    m_server.Pactl({"set-default-sink", "clicks"});
    QTest::qWait(300);
    QString clicks;
    for (const QString& line : m_server.Pactl({"list", "short", "sinks"}).split(u'\n'))
        if (line.section(u'\t', 1, 1) == "clicks")
            clicks = line.section(u'\t', 0, 0);
    for (const QString& line : m_server.Pactl({"list", "short", "sink-inputs"}).split(u'\n'))
        if (!clicks.isEmpty() && line.section(u'\t', 1, 1) == clicks)
            m_server.Pactl({"move-sink-input", line.section(u'\t', 0, 0), "speaker"});
    PlayClicks(40);
    std::vector<int16_t> tone = MonoTone(2000, 30);
    for (int16_t& sample : tone)
        sample = int16_t(sample / 2); // below the clicks' onset level
    ASSERT_TRUE(PulseServer::WriteWav(File("tone.wav"), tone));
    const QString went = "Speakers 'Chosen' went away; recording 'Clicks'";
    const QString back = "Speakers 'Chosen' are back; recording them again";
    const auto indexOf = [](int16_t count, const std::function<QString(int16_t)>& name, const QString& wanted) {
        for (int16_t i = 0; i < count; ++i)
            if (name(i) == wanted)
                return i;
        return int16_t(-1);
    };
    for (const bool window : {false, true}) {
        const QString module = m_server.Pactl({"load-module", "module-null-sink", "sink_name=chosen",
                                               "sink_properties=device.description=Chosen"}).trimmed();
        QProcess tonePlayer, toneAgain, tool;
        tonePlayer.start("paplay", {"--latency-msec=100", "-d", "chosen", File("tone.wav")});
        Prime("chosen.monitor");
        const QString path = File(window ? "window.wav" : "tool.wav");
        QStringList notices; // what the status showed, as it changed
        const auto note = [&] {
            const QString now = m_control->StatusView()->Notice();
            if (window && !now.isEmpty() && (notices.isEmpty() || notices.back() != now))
                notices << now;
        };
        if (window) {
            m_control->SetSplitChannels(true);
            m_control->SetTimeLimit(15);
            m_capture.SetAudioDevice(indexOf(m_capture.GetAudioDeviceCount(), [&](int16_t i) { return m_capture.GetAudioDeviceName(i); }, "Loop"));
            m_capture.SetSpeakerDevice(indexOf(m_capture.GetSpeakerCount(), [&](int16_t i) { return m_capture.GetSpeakerName(i); }, "Chosen"));
            m_capture.SetSpeakerMixing(1);
            m_capture.SetOutputFormat(TakeFormats::OutputFormatValue(TakeFormat::Wav));
            m_capture.SetOutputFile(path);
            ASSERT_EQ(m_capture.Start(), 1);
        } else {
            tool.start(SKINREC_CAPTURE_TOOL, {"-d", "loop", "-s", "chosen", "--split-channels", "-o", path, "-t", "15"});
            ASSERT_TRUE(tool.waitForStarted());
        }
        const auto wait = [&](int ms) { WaitUntil([&] { note(); return false; }, ms); };
        wait(3000);
        tonePlayer.kill();
        m_server.Pactl({"unload-module", module});
        wait(7000);
        const QString again = m_server.Pactl({"load-module", "module-null-sink", "sink_name=chosen",
                                              "sink_properties=device.description=Chosen"}).trimmed();
        toneAgain.start("paplay", {"--latency-msec=100", "-d", "chosen", File("tone.wav")});
        QString said;
        if (window) {
            EXPECT_TRUE(WaitUntil([&] { note(); return m_control->SecondsRecorded() >= 15; }, 25000));
            m_capture.Stop();
            said = notices.join(u'\n');
        } else {
            ASSERT_TRUE(tool.waitForFinished(20000));
            EXPECT_EQ(tool.exitCode(), 0);
            said = QString::fromUtf8(tool.readAllStandardError());
        }
        toneAgain.kill();
        tonePlayer.waitForFinished();
        toneAgain.waitForFinished();
        m_server.Pactl({"unload-module", again});
        EXPECT_TRUE(said.contains(went + u'\n' + (window ? "" : "skinrec-capture: ") + back)) << window << said.toStdString();

        const DecodedAudio take = DecodeWithFfmpeg(path);
        ASSERT_TRUE(take.ok) << window;
        // The tone in most tenths of a second (a stream newly placed may move by a few ms
        // at first), or in none.
        const auto tenths = [&](double from, double to, bool heard) {
            int count = 0, with = 0;
            for (double t = from; t + 0.1 <= to; t += 0.1, ++count)
                with += ToneLevel(take.right, take.rate, 2000, size_t(t * take.rate), size_t(0.1 * take.rate)) > (heard ? 0.05 : 0.005) ? 1 : 0;
            return heard ? with >= count * 9 / 10 : with == 0;
        };
        EXPECT_TRUE(tenths(0.8, 2.8, true)) << window;   // the speakers chosen
        EXPECT_TRUE(tenths(4.2, 9.8, false)) << window;  // gone
        EXPECT_TRUE(tenths(12.5, 14.5, true)) << window; // back
        // The stand-in's clicks, each with the microphone's copy: at once as closely as the
        // rough timing of a stream just connected tells (PipeWire's answers come up to 15 ms
        // late then), within 5 ms once it has settled (2.5 s).
        const std::vector<double> input = Onsets(take.left), standIn = Onsets(take.right);
        size_t paired = 0;
        for (const double s : standIn) {
            if (s < 4.2 || s > 9.8)
                continue;
            const double nearest = *std::min_element(input.begin(), input.end(), [&](double a, double b) {
                return std::abs(a - s) < std::abs(b - s);
            });
            EXPECT_LE(std::abs(s - nearest), s < 6.5 ? 0.020 : 0.005)
                << window << " the stand-in's click at " << s << " s, " << (s - nearest) * 1000 << " ms from the microphone's";
            ++paired;
        }
        EXPECT_GE(paired, size_t(5.6 / kClickEvery) - 1) << window;
        // The microphone's clicks at their pace, from the first to the last.
        ASSERT_GE(input.size(), size_t(14.5 / kClickEvery)) << window;
        for (size_t i = 1; i < input.size(); ++i)
            EXPECT_NEAR(input[i] - input[i - 1], kClickEvery, 0.003) << window << " at " << input[i] << " s";
    }
}
