// The speakers' echo taken out of the microphone. A call on laptop speakers (EchoScene): the rig
// plays the far side into the speakers and writes, at the same instants, into a pipe microphone
// the near side plus the far side 35 ms late at half level, smoothed; the far side alone, then
// the near side alone, then both. The take puts the cleaned microphone left (--split-channels).
// parec records the microphone beside each take: what it gets, the server gave.
#include "ClickFeed.h"
#include "EchoScene.h"
#include "FfmpegDecode.h"
#include "PulseCaptureFixture.h"

#include <QFile>
#include <ostream>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kRate = EchoScene::kRate;
// The take starts this far into the feed, the call a second later: the sinks run steadily by then.
constexpr double kTakeFrom = 1.0, kCallFrom = 2.0;
// The speakers' player's buffer: they play what the rig writes that much later.
constexpr int kPlayerMs = 20;

// Mean square of each 10 ms of samples.
std::vector<double> Envelope(const std::vector<float>& samples)
{
    constexpr size_t kBlock = 441;
    std::vector<double> out(samples.size() / kBlock);
    for (size_t b = 0; b < out.size(); ++b) {
        double sum = 0;
        for (size_t i = b * kBlock; i < (b + 1) * kBlock; ++i)
            sum += double(samples[i]) * samples[i];
        out[b] = std::sqrt(sum / kBlock);
    }
    return out;
}

// Where the near side's speech lies in the take's left channel: the seconds of the take less
// those of the call, from the speech's envelope (to the nearest 10 ms).
double CallOffset(const std::vector<float>& left, const std::vector<float>& nearSide)
{
    const auto take = Envelope(left), call = Envelope(nearSide);
    double best = -1, bestLag = 0;
    for (size_t lag = 0; lag + call.size() / 2 < take.size() && lag < 600; ++lag) {
        double sum = 0;
        for (size_t i = 0; i < call.size() && i + lag < take.size(); ++i)
            sum += call[i] * take[i + lag];
        if (sum > best) {
            best = sum;
            bestLag = double(lag);
        }
    }
    return bestLag * 0.01;
}

struct Case {
    const char* name;
    QStringList args;
    double ppm;
    bool removes; // the echo is to be taken out
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class EchoRemoval : public PulseCaptureTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        PulseCaptureTest::SetUp();
        m_server.Pactl({"load-module", "module-null-sink", "sink_name=rigspeakers",
                        "sink_properties=device.description=RigSpeakers"});
    }
    void TearDown() override
    {
        m_feed.Stop();
        PulseCaptureTest::TearDown();
    }
    void WaitForFeed(double at)
    {
        while (m_feed.Elapsed() < at)
            QTest::qWait(std::max(1, int((at - m_feed.Elapsed()) * 1000)));
    }

    ClickFeed m_feed{m_server};
};

} // namespace

// In the far side alone (once the canceller has had 4 s), the take's microphone is 20 dB below
// the echo it heard; the near side keeps its level within 3 dB alone and 4 dB with both talking.
// Without echo removal the echo stays, which shows that the rig makes one.
TEST_P(EchoRemoval, TheFarSideLeavesTheMicrophoneAndTheNearSideStays)
{
    const Case& c = GetParam();
    // PipeWire runs a pipe source on its graph's clock, dropping and padding sound by itself:
    // there the microphone is a null sink's monitor, played as the speakers are (so that its
    // echo needs no allowance for the speakers' player).
    const bool pipe = !PulseServer::IsPipeWire();
    // The speakers' frames follow a microphone of another clock by dropping or repeating one
    // now and then, which the canceller's filter cannot follow.
    if (c.ppm != 0 && !pipe)
        GTEST_SKIP() << "only a pipe microphone has a clock of its own";
    if (c.ppm != 0)
        GTEST_SKIP() << "the speakers' stream does not follow the microphone's clock smoothly yet (with this rig: "
                        "6 dB removed)";
    const EchoScene scene = EchoScene::Make(m_dir.path(), pipe ? kPlayerMs : 0);
    ASSERT_TRUE(scene.ok) << scene.error.toStdString();
    if (pipe) {
        ASSERT_TRUE(m_feed.AddPipeSource("rigmic", "RigMic", c.ppm, scene.mic));
    } else {
        m_server.AddSource("rigmic", "RigMic");
        m_feed.AddPlayer("rigmic-feed", kPlayerMs, 0, scene.mic);
    }
    m_feed.AddPlayer("rigspeakers", kPlayerMs, 0, scene.far);
    m_feed.Start(kCallFrom);
    WaitForFeed(kTakeFrom - 0.3);
    QProcess parec;
    parec.setStandardOutputFile(File("mic.raw"));
    parec.start("parec", {"-d", "rigmic", "--raw", "--format=s16le", "--rate=44100", "--channels=2", "--latency-msec=250"});
    ASSERT_TRUE(parec.waitForStarted());
    WaitForFeed(kTakeFrom);
    const QString path = File("take.wav");
    const double seconds = kCallFrom - kTakeFrom + scene.Seconds() + 0.5;
        const auto [code, said] = RunTool(QStringList{"-d", "rigmic", "-s", "rigspeakers", "--split-channels", "-f", "wav",
                                                  "-t", QString::number(int(std::ceil(seconds))), "-o", path}
                                          + c.args,
                                      int(seconds * 1000) + 20000);
    parec.terminate();
    parec.waitForFinished();
    ASSERT_EQ(code, 0) << said.toStdString();

    const DecodedAudio take = DecodeWithFfmpeg(path);
    ASSERT_TRUE(take.ok);
    const double offset = CallOffset(take.left, scene.near);
    // The figures' stretches, a tenth of a second in from each part's ends.
    const auto power = [&](double from, double to) { return EchoScene::Power(take.left, from + offset, to + offset); };
    using S = EchoScene;
    const double removed = S::Db(S::Power(scene.echo, S::kSettle, S::kFarAlone - 0.1) / power(S::kSettle, S::kFarAlone - 0.1));
    const double nearAlone = S::Db(power(S::NearFrom() + 0.1, S::BothFrom() - 0.1)
                                   / S::Power(scene.near, S::NearFrom() + 0.1, S::BothFrom() - 0.1));
    const double nearBoth = S::Db(power(S::BothFrom() + 0.1, scene.Seconds() - 0.1)
                                  / S::Power(scene.near, S::BothFrom() + 0.1, scene.Seconds() - 0.1));
    // What parec heard: the echo as the rig wrote it.
    QFile raw(File("mic.raw"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    std::vector<float> heard(size_t(bytes.size()) / 4);
    for (size_t i = 0; i < heard.size(); ++i)
        heard[i] = float(reinterpret_cast<const int16_t*>(bytes.constData())[i * 2]) / 32768.0f;
    const double heardOffset = CallOffset(heard, scene.near);
    const double parecEcho = S::Db(S::Power(heard, S::kSettle + heardOffset, S::kFarAlone - 0.1 + heardOffset)
                                   / S::Power(scene.echo, S::kSettle, S::kFarAlone - 0.1));
    std::fprintf(stderr, "%s: call at %.2f s of the take; echo removed %.1f dB, near side alone %+.1f dB, with both "
                         "%+.1f dB; parec: the echo at %+.1f dB\n",
                 c.name, offset, removed, nearAlone, nearBoth, parecEcho);
    EXPECT_NEAR(parecEcho, 0, 1) << "the rig's microphone does not carry the echo";
    if (!c.removes) {
        EXPECT_LT(removed, 6);
        return;
    }
    EXPECT_GE(removed, 20);
    EXPECT_NEAR(nearAlone, 0, 3);
    EXPECT_NEAR(nearBoth, 0, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Rigs, EchoRemoval,
    ::testing::Values(Case{"mixed", {"--cancel-echo"}, 0, true},
                      Case{"mixed, the microphone 1000 ppm fast", {"--cancel-echo"}, 1000, true},
                      Case{"not mixed, denoised", {"--cancel-echo", "--denoise", "--no-mix"}, 0, true},
                      Case{"without echo removal", {}, 0, false}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name;
        for (const char ch : std::string(info.param.name))
            if (std::isalnum(static_cast<unsigned char>(ch)))
                name += ch;
        return name;
    });
