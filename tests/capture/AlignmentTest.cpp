// The voice and the speakers line up in a take. The rig's microphone is made from the speakers'
// own monitor, so a click played into the speakers reaches both of the recorder's streams at the
// same instant; with each source on a channel of its own, the take's left channel holds the
// microphone's copy of each click and its right channel the speakers'. Each pair must lie
// together, from the first click to the last, with the window shown and minimised, and across a pause.
#include "FfmpegDecode.h"
#include "PulseCaptureFixture.h"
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
        // A fresh null sink delivers its first second or two in one late burst: taken here.
        QProcess p;
        p.start("bash", {"-c", "timeout 10 parec -d loop --latency-msec=20 --format=s16le --rate=44100 --channels=2 | head -c 35280 >/dev/null"});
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
    void PlayClicks(double seconds)
    {
        ASSERT_TRUE(PulseServer::WriteWav(File("clicks.wav"), Clicks(seconds), 2));
        m_player.start("paplay", {"--latency-msec=10", "-d", "clicks", File("clicks.wav")});
        QTest::qWait(500);
    }

    // edges: where the take paused or stopped. Input held there for the speakers' frames of its
    // instant goes in at once, so a click in its last fragment may lack the speakers' copy.
    static void ExpectAligned(const Offsets& o, size_t atLeast, std::vector<double> edges = {})
    {
        EXPECT_GE(o.clicks, atLeast);
        edges.push_back(o.seconds);
        size_t atEdges = 0;
        for (const double m : o.inputOnly)
            atEdges += std::any_of(edges.begin(), edges.end(), [&](double e) { return m <= e && m > e - 0.5; }) ? 1 : 0;
        EXPECT_EQ(o.unpaired, atEdges);
        EXPECT_LE(std::abs(o.Median()), 5.0);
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
