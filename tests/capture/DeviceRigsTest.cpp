// The mix keeps pace with sources that behave as devices do: a microphone with a clock of its
// own, fed in 10 ms pieces; sound handed over a second at a time; an input that gives nothing;
// speakers whose sink wakes after the take started. One writer puts the same click at the same
// instant into the microphone and into the speakers (ClickFeed); the take puts the input left and
// the speakers right, so each click must be in both channels of the take, as often as it was
// played. parec records both sources beside each take: what it gets, the server gave.
#include "ClickFeed.h"
#include "FfmpegDecode.h"
#include "PulseCaptureFixture.h"
#include "capture/takes/CChapterWriter.h"
#include "capture/takes/CMp3Writer.h"
#include "capture/takes/COpusWriter.h"
#include "capture/takes/CTakeJournal.h"
#include "capture/takes/CVorbisWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>

namespace {

constexpr double kRate = ClickFeed::kRate;
constexpr double kStartUp = 0.5;
// The streams' timing has settled this far into a take.
constexpr double kSettled = 6.0;

// Where a channel's clicks start, in seconds.
std::vector<double> Onsets(const std::vector<float>& samples, double rate = kRate)
{
    std::vector<double> out;
    size_t quietUntil = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i >= quietUntil && std::abs(samples[i]) > 0.3f) {
            out.push_back(double(i) / rate);
            quietUntil = i + size_t(0.1 * rate);
        }
    }
    return out;
}

// The left channel of what parec wrote (raw 16-bit stereo).
std::vector<float> RawLeft(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    const auto* s = reinterpret_cast<const int16_t*>(bytes.constData());
    std::vector<float> left(size_t(bytes.size()) / 4);
    for (size_t i = 0; i < left.size(); ++i)
        left[i] = float(s[i * 2]) / 32768.0f;
    return left;
}

// Clicks that follow one another kEvery apart, give or take 3 ms: how many steps between them
// break that pace (a jump, a click missing), and how many of those come after a moment.
struct Pace {
    size_t steps = 0, broken = 0;
    std::vector<double> at, jumps; // the clicks before the broken steps, and how far each step is off
    // The broken steps after t that parec's copy does not show too (the same jump, give or take
    // 3 ms): those are the recorder's.
    size_t Unexplained(const Pace& heard, double t = 0) const
    {
        std::vector<double> rig = heard.jumps;
        size_t n = 0;
        for (size_t i = 0; i < jumps.size(); ++i) {
            const auto same = std::find_if(rig.begin(), rig.end(), [&](double j) { return std::abs(j - jumps[i]) <= 0.003; });
            if (same != rig.end())
                rig.erase(same);
            else if (at[i] >= t)
                ++n;
        }
        return n;
    }
    // Clicks missing where steps broke (a source that dropped sound).
    size_t Missing() const
    {
        size_t n = 0;
        for (const double j : jumps)
            n += j > ClickFeed::kEvery / 2 ? size_t(std::lround(j / ClickFeed::kEvery)) : 0;
        return n;
    }
    double Sum() const
    {
        double sum = 0;
        for (const double j : jumps)
            sum += std::abs(j);
        return sum;
    }
};
Pace PaceOf(const std::vector<double>& onsets, const char* what = nullptr, double from = 0)
{
    Pace p;
    for (size_t i = 1; i < onsets.size(); ++i, ++p.steps) {
        const double step = onsets[i] - onsets[i - 1];
        if (std::abs(step - ClickFeed::kEvery) <= 0.003 || onsets[i - 1] < from)
            continue;
        ++p.broken;
        p.at.push_back(onsets[i - 1]);
        p.jumps.push_back(step - ClickFeed::kEvery);
        if (what)
            std::fprintf(stderr, "  %s: %.3f s after the click at %.3f s\n", what, step, onsets[i - 1]);
    }
    return p;
}

// A take's two channels: clicks in each, and the offsets (ms, the speakers' copy less the
// input's) of the clicks found in both.
struct Take {
    double seconds = 0;
    std::vector<double> input, speakers, offsets;
    // Clicks with one copy only; those in the first half second, while the streams start (a
    // monitor hands over what is played from a little after it connects), apart.
    std::vector<double> speakersAlone, inputAlone;
    size_t aloneAtStart = 0;
    double Median() const
    {
        std::vector<double> s = offsets;
        std::sort(s.begin(), s.end());
        return s.empty() ? NAN : s[s.size() / 2];
    }
    double Spread() const
    {
        const auto [min, max] = std::minmax_element(offsets.begin(), offsets.end());
        return offsets.empty() ? NAN : *max - *min;
    }
    double Min() const { return offsets.empty() ? NAN : *std::min_element(offsets.begin(), offsets.end()); }
};

Take Read(const QString& path)
{
    const DecodedAudio audio = DecodeWithFfmpeg(path);
    EXPECT_TRUE(audio.ok) << path.toStdString();
    Take t;
    t.seconds = audio.Seconds();
    t.input = Onsets(audio.left, double(audio.rate));
    t.speakers = Onsets(audio.right, double(audio.rate));
    const auto near = [](const std::vector<double>& in, double at) {
        return std::any_of(in.begin(), in.end(), [&](double x) { return std::abs(x - at) < ClickFeed::kEvery / 2; });
    };
    for (const double s : t.speakers) {
        const auto m = std::min_element(t.input.begin(), t.input.end(),
                                        [&](double a, double b) { return std::abs(a - s) < std::abs(b - s); });
        if (m != t.input.end() && std::abs(*m - s) < ClickFeed::kEvery / 2)
            t.offsets.push_back((s - *m) * 1000);
        else if (s < kStartUp)
            ++t.aloneAtStart;
        else
            t.speakersAlone.push_back(s);
    }
    for (const double m : t.input) {
        if (near(t.speakers, m))
            continue;
        if (m < kStartUp) {
            ++t.aloneAtStart;
            continue;
        }
        t.inputAlone.push_back(m);
    }
    return t;
}

enum class Mic {
    Pipe,    // a pipe source fed in 10 ms pieces
    Blocks,  // a null sink's monitor remapped, its sink played with micLatencyMs of buffer
    Stalled, // a null sink's monitor remapped, its sink played by nobody
};

struct Rig {
    const char* name;
    Mic mic;
    int micLatencyMs;
    int speakersLatencyMs;
    int speakersFromClick; // the speakers' sink sleeps until just before this click (0: awake)
    int stopAtClick;       // Ctrl+C halfway between this click and the next
    double frozenFor;      // the recorder is stopped for so long halfway (a loaded machine)
    // Each click goes into both sources at the same instant (a pipe microphone, speakers with a
    // short buffer): the copies lie together, the speakers' the sink's latency later.
    bool together;
};

void PrintTo(const Rig& rig, std::ostream* os) { *os << rig.name; }
void PrintTo(Mic mic, std::ostream* os) { *os << (mic == Mic::Pipe ? "pipe" : mic == Mic::Blocks ? "blocks" : "stalled"); }

class DeviceRigs : public PulseCaptureTest {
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

    // The feed's time of click k.
    static double Click(int k) { return kFirstClick + k * ClickFeed::kEvery; }

    // The microphone of the rig, named "rigmic", and its speakers, "rigspeakers"; the feed runs.
    void Build(const Rig& rig)
    {
        if (rig.mic == Mic::Pipe) {
            ASSERT_TRUE(m_feed.AddPipeSource("rigmic", "RigMic"));
        } else {
            m_server.AddSource("rigmic", "RigMic");
            if (rig.mic == Mic::Blocks)
                m_feed.AddPlayer("rigmic-feed", rig.micLatencyMs);
        }
        m_feed.AddPlayer("rigspeakers", rig.speakersLatencyMs);
        if (rig.speakersFromClick > 0)
            m_server.Pactl({"suspend-sink", "rigspeakers", "1"});
        m_feed.Start(kFirstClick);
    }

    // parec on a source into a file, from now until the process ends.
    void Parec(QProcess& p, const QString& source, const char* file)
    {
        p.setStandardOutputFile(File(file));
        p.start("parec", {"-d", source, "--raw", "--format=s16le", "--rate=44100", "--channels=2", "--latency-msec=250"});
        ASSERT_TRUE(p.waitForStarted());
    }

    void WaitForFeed(double at)
    {
        while (m_feed.Elapsed() < at)
            QTest::qWait(std::max(1, int((at - m_feed.Elapsed()) * 1000)));
    }

    // Runs the command-line recorder from the rig's microphone with the rig's speakers mixed on
    // their own channel, args added: from the feed's time from until its time to (then Ctrl+C; 0:
    // until it ends by itself), stopped for frozen seconds halfway; the speakers' sleeping sink
    // woken at the feed's time wake. Its exit code; wall: the seconds it ran.
    int Record(const QString& path, const QStringList& args, double from, double to, double frozen = 0,
               double* wall = nullptr, double wake = 0)
    {
        WaitForFeed(from);
        QProcess tool;
        QElapsedTimer clock;
        clock.start();
        tool.start(SKINREC_CAPTURE_TOOL, QStringList{"-d", "rigmic", "-s", "rigspeakers", "--split-channels", "-o", path} + args);
        EXPECT_TRUE(tool.waitForStarted());
        if (to > 0) {
            if (wake > 0) {
                WaitForFeed(wake);
                m_server.Pactl({"suspend-sink", "rigspeakers", "0"});
            }
            if (frozen > 0) {
                WaitForFeed((from + to - frozen) / 2);
                ::kill(pid_t(tool.processId()), SIGSTOP);
                QTest::qWait(int(frozen * 1000));
                ::kill(pid_t(tool.processId()), SIGCONT);
            }
            WaitForFeed(to);
            ::kill(pid_t(tool.processId()), SIGINT);
        }
        EXPECT_TRUE(tool.waitForFinished(to > 0 ? 15000 : 90000));
        if (wall)
            *wall = double(clock.elapsed()) / 1000;
        m_said = QString::fromUtf8(tool.readAllStandardError());
        return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    }

    static constexpr double kFirstClick = 0.3;
    // The take starts this far into the feed: the sinks run steadily by then.
    static constexpr double kLead = 1.5;
    ClickFeed m_feed{m_server};
    QString m_said;
};

class DeviceRigsTable : public DeviceRigs, public ::testing::WithParamInterface<Rig> {};

} // namespace

// A take stopped after a while holds all of that while, both sources in it, each click in both
// channels: the recorder takes the sound in as fast as the server hands it over, whatever the
// sources' blocks and clocks, and keeps the speakers' first sound when their sink wakes late.
TEST_P(DeviceRigsTable, TheTakeKeepsPaceAndHoldsEveryClickInBothChannels)
{
    const Rig& rig = GetParam();
    if (PulseServer::IsPipeWire() && rig.mic == Mic::Pipe)
        GTEST_SKIP() << "PipeWire runs a pipe source on the graph's clock: it drops and pads sound by itself, "
                        "differently for each stream that records it";
    Build(rig);
    WaitForFeed(kLead - 0.5);
    QProcess parecSpeakers, parecMic;
    Parec(parecSpeakers, "rigspeakers.monitor", "speakers.raw");
    Parec(parecMic, "rigmic", "mic.raw");
    const QString path = File("take.wav");
    const double end = Click(rig.stopAtClick) + ClickFeed::kEvery / 2;
    double wall = 0;
    const double wake = rig.speakersFromClick > 0 ? Click(rig.speakersFromClick) - 0.1 : 0;
    EXPECT_EQ(Record(path, {}, kLead, end, rig.frozenFor, &wall, wake), 0) << m_said.toStdString();
    parecSpeakers.terminate();
    parecMic.terminate();
    parecSpeakers.waitForFinished();
    parecMic.waitForFinished();

    const Take take = Read(path);
    const std::vector<double> heardSpeakers = Onsets(RawLeft(File("speakers.raw")));
    const std::vector<double> heardMic = Onsets(RawLeft(File("mic.raw")));
    std::fprintf(stderr,
                 "%s: %.2f s of sound in %.2f s; clicks: input %zu, speakers %zu, input alone %zu, speakers alone %zu; "
                 "offset ms min %.1f median %.1f max %.1f; parec: speakers %zu, microphone %zu\n",
                 rig.name, take.seconds, wall, take.input.size(), take.speakers.size(), take.inputAlone.size(),
                 take.speakersAlone.size(), take.Min(), take.Median(), take.Min() + take.Spread(), heardSpeakers.size(),
                 heardMic.size());

    // What the rig played, parec heard: every click of both sources, at the pace they were
    // played but where the rig's own player missed a beat (which the take then has too).
    const Pace heardSpeakersPace = PaceOf(heardSpeakers, "parec: the speakers' next click");
    const Pace heardMicPace = PaceOf(heardMic, "parec: the microphone's next click");
    EXPECT_LE(heardSpeakersPace.broken + heardMicPace.broken, 1u);
    // Nothing of the while is lost: a start-up tenth, the connection, and the last fragment's
    // way at most.
    EXPECT_GT(take.seconds, wall - 1.0);
    // Every click the speakers played while the take ran, the first of a sink that woke late
    // too (on PipeWire the sink does not sleep while its player is there): none missing, none
    // jumped (but as parec heard them).
    if (rig.speakersFromClick > 0)
        EXPECT_GE(take.speakers.size(), size_t(rig.stopAtClick - rig.speakersFromClick + 1));
    else
        EXPECT_GE(take.speakers.size() + heardSpeakersPace.Missing(), size_t((take.seconds - 0.2) / ClickFeed::kEvery));
    // Once the streams' timing has settled, the take's placing is corrected once, within its
    // first seconds (the rough timing of a source made from a sink's monitor, say).
    const Pace speakersPace = PaceOf(take.speakers, "the speakers' next click", kStartUp);
    EXPECT_EQ(speakersPace.Unexplained(heardSpeakersPace, kSettled), 0u);
    if (rig.mic == Mic::Stalled) {
        EXPECT_LE(speakersPace.Unexplained(heardSpeakersPace), 1u);
        EXPECT_TRUE(take.input.empty());
        return;
    }
    EXPECT_GE(take.input.size() + heardMicPace.Missing(), size_t((take.seconds - 0.2) / ClickFeed::kEvery));
    const Pace inputPace = PaceOf(take.input, "the input's next click", kStartUp);
    EXPECT_EQ(inputPace.Unexplained(heardMicPace, kSettled), 0u);
    EXPECT_LE(speakersPace.Unexplained(heardSpeakersPace) + inputPace.Unexplained(heardMicPace), 1u);
    if (!rig.together)
        return;
    // Each click lies with its copy from the other source, the speakers' later by what the sink
    // holds, the same for every click (but the input's before a sink that woke late, and as far
    // as the rig's player missed a beat).
    if (take.Spread() > 6.0) {
        for (size_t i = 0; i < take.offsets.size(); ++i)
            std::fprintf(stderr, "  offset of the speakers' click at %.3f s: %.1f ms\n", take.speakers[i], take.offsets[i]);
    }
    EXPECT_GE(take.Median(), -5.0);
    EXPECT_LE(take.Median(), 150.0);
    EXPECT_LE(take.Spread(), 6.0 + 1000 * (heardSpeakersPace.Sum() + heardMicPace.Sum()));
    EXPECT_LE(take.speakersAlone.size(), heardMicPace.Missing()) << "the speakers' clicks without a copy from the input";
    if (rig.speakersFromClick > 0)
        EXPECT_LE(take.inputAlone.size(), size_t(rig.speakersFromClick)) << "the input's clicks without a copy from the speakers";
    else
        EXPECT_LE(take.inputAlone.size(), heardSpeakersPace.Missing()) << "the input's clicks without a copy from the speakers";
}

INSTANTIATE_TEST_SUITE_P(
    Rigs, DeviceRigsTable,
    ::testing::Values(
        // A microphone with a clock of its own (a USB microphone), the speakers with a short buffer.
        Rig{"PipeMicrophone", Mic::Pipe, 0, 20, 0, 36, 0, true},
        // The same after the recorder could not run for two seconds: it catches up.
        Rig{"PipeMicrophoneAfterAHiccup", Mic::Pipe, 0, 20, 0, 36, 2, true},
        // Both sources handed over a second at a time (music players' buffers).
        // A microphone made from a null sink's monitor, after the recorder could not run.
        Rig{"RemappedMicrophoneAfterAHiccup", Mic::Blocks, 100, 20, 0, 36, 2, false},
        Rig{"BothInSecondBlocks", Mic::Blocks, 1000, 1000, 0, 36, 0, false},
        Rig{"MicrophoneInSecondBlocks", Mic::Blocks, 1000, 100, 0, 36, 0, false},
        // An input that gives nothing at all, the speakers playing on.
        Rig{"StalledInput", Mic::Stalled, 0, 100, 0, 20, 0, false},
        // The speakers' sink wakes with its first sound after the take started.
        Rig{"SpeakersWakeLate", Mic::Pipe, 0, 20, 7, 16, 0, true}),
    [](const ::testing::TestParamInfo<Rig>& info) { return std::string(info.param.name); });

// An input that gives nothing (a device that stalled, a sink nobody plays into) costs the take
// nothing of the speakers: timed takes of a second or more hold all of their time, the speakers
// in it at their pace; and a kill in that state loses no more than half a second, in every format.
TEST_F(DeviceRigs, AStalledInputKeepsTheTimeLineWithTheSpeakersGoingOn)
{
    Build(Rig{"StalledInput", Mic::Stalled, 0, 20, 0, 0, 0, false});
    WaitForFeed(kLead);
    for (const double seconds : {1.0, 1.0, 2.0, 3.0}) {
        const QString path = File("timed.wav");
        ASSERT_EQ(Record(path, {"-t", QString::number(seconds), "--overwrite"}, m_feed.Elapsed(), 0), 0) << m_said.toStdString();
        const Take take = Read(path);
        std::fprintf(stderr, "-t %.0f: %.2f s, %zu of the speakers' clicks\n", seconds, take.seconds, take.speakers.size());
        EXPECT_NEAR(take.seconds, seconds, 0.03);
        EXPECT_GE(take.speakers.size(), size_t(seconds / ClickFeed::kEvery));
        EXPECT_EQ(PaceOf(take.speakers, "the speakers' next click", kStartUp).broken, 0u);
    }
    // Asked to, the recorder marks where it lost the input, at once.
    const QString marked = File("marked.wav");
    ASSERT_EQ(Record(marked, {"-t", "2", "--overwrite", "--auto-marks"}, m_feed.Elapsed(), 0), 0) << m_said.toStdString();
    const int fd = ::open(QFile::encodeName(marked).constData(), O_RDONLY | O_CLOEXEC);
    const std::vector<TakeMark> cues = CChapterWriter::ReadWavCues(fd);
    ::close(fd);
    ASSERT_EQ(cues.size(), 1u) << m_said.toStdString();
    EXPECT_EQ(cues[0].name, CPulseCaptureControl::InputLostMark());
    EXPECT_LT(cues[0].frame, 44100) << m_said.toStdString();
}

// A kill loses no more than half a second of the time line, in every format, whether the input
// gives nothing or delivers steadily; what an encoder holds before it writes (the Ogg formats'
// pages, the MP3 writer's last write, a FLAC block) comes on top. Every eighth click is left out, so that the
// take's clicks tell which of the feed's they are.
// With echo removal too, which holds the input for the speakers' frames a little ahead of it.
class KilledTakes : public DeviceRigs, public ::testing::WithParamInterface<std::pair<Mic, bool>> {};

TEST_P(KilledTakes, AKillLosesHalfASecondAtMostWhetherTheInputDeliversOrNot)
{
    const auto [mic, cancelEcho] = GetParam();
    if (mic == Mic::Pipe)
        ASSERT_TRUE(m_feed.AddPipeSource("rigmic", "RigMic"));
    else
        m_server.AddSource("rigmic", "RigMic");
    m_feed.AddPlayer("rigspeakers", 20);
    m_feed.Start(kFirstClick, 8);
    WaitForFeed(kLead);
    QDir(CTakeJournal::Folder()).removeRecursively(); // no take of another test's
    const std::vector<std::pair<const char*, double>> formats{{"killed.mp3", CMp3Writer::kMaxHoldMs / 1000.0},
                                                              {"killed.opus", COpusWriter::kMaxPageMs / 1000.0},
                                                              {"killed.flac", 4096 / kRate}, // a FLAC block
                                                              {"killed.ogg", CVorbisWriter::kMaxPageMs / 1000.0},
                                                              {"killed.wav", 0.0}};
    for (const auto& [name, held] : formats) {
        const QString path = File(name);
        QProcess tool;
        tool.start(SKINREC_CAPTURE_TOOL, QStringList{"-d", "rigmic", "-s", "rigspeakers", "--split-channels", "-o", path}
                                             + (cancelEcho ? QStringList{"--cancel-echo"} : QStringList{}));
        ASSERT_TRUE(tool.waitForStarted());
        QTest::qWait(6000);
        ::kill(pid_t(tool.processId()), SIGKILL);
        const double killedAt = m_feed.Elapsed();
        tool.waitForFinished();
        QProcess recover;
        recover.start(SKINREC_CAPTURE_TOOL, {"--recover"});
        ASSERT_TRUE(recover.waitForFinished(15000));
        const Take take = Read(path);
        // The click after a gap is the one after a left-out one: from it the take's end is
        // placed on the feed's time (as long as less than eight clicks' time was lost).
        const auto gap = std::adjacent_find(take.speakers.begin(), take.speakers.end(),
                                            [](double a, double b) { return b - a > 1.5 * ClickFeed::kEvery; });
        ASSERT_NE(gap, take.speakers.end()) << name;
        const double afterGap = *(gap + 1);
        int k = 1;
        while (Click(k + 8) + (take.seconds - afterGap) <= killedAt + 0.05)
            k += 8;
        const double lost = killedAt - (Click(k) + take.seconds - afterGap);
        std::fprintf(stderr, "%s: killed after 6 s, %.2f s in the file, %.2f s lost\n", name, take.seconds, lost);
        EXPECT_LE(lost, 0.5 + held) << name;
        EXPECT_GE(lost, 0.0) << name;
        // And from its start on: the connection, a start-up tenth, and that end.
        EXPECT_GT(take.seconds, 6.0 - 0.5 - 0.5 - held) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, KilledTakes,
                         ::testing::Values(std::pair{Mic::Stalled, false}, std::pair{Mic::Pipe, false},
                                           std::pair{Mic::Pipe, true}),
                         [](const ::testing::TestParamInfo<std::pair<Mic, bool>>& info) {
                             return std::string(info.param.first == Mic::Stalled ? "GivingNothing" : "Delivering")
                                    + (info.param.second ? "WithEchoRemoval" : "");
                         });
