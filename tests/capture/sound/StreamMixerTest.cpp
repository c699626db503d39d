#include "capture/CRecordingSession.h"
#include "capture/sound/CStreamMixer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

std::vector<int16_t> Block(size_t frames, int16_t value)
{
    return std::vector<int16_t>(frames * 2, value);
}

TEST(StreamMixer, SumsAndSaturates)
{
    CStreamMixer mixer(4, 2, 100, 1000);
    const auto monitor = Block(8, 30000);
    mixer.PushMonitor(monitor.data(), 8);
    std::vector<int16_t> out;
    const std::vector<int16_t> input = {100, -100, 30000, -30000};
    mixer.Mix(input.data(), 2, out);
    EXPECT_EQ(out, (std::vector<int16_t>{30100, 29900, 32767, 0}));

    const std::vector<int16_t> low = {-32000, -32000};
    const auto negative = Block(8, -30000);
    mixer.PushMonitor(negative.data(), 8);
    mixer.Mix(low.data(), 1, out);
    EXPECT_EQ(out[0], 0 - 2000); // the monitor still had 30000 frames first
}

// Streams of one application recorded apart: frames of one time are summed wherever each comes
// from, before, over or after what is held, and what was mixed already is passed over.
TEST(StreamMixer, StreamsAddedOnOneLineSumWhereTheyOverlap)
{
    CStreamMixer mixer(0, 0, 1000, 1000);
    const auto first = Block(10, 1000), second = Block(10, 200), loud = Block(4, 32000);
    mixer.AddMonitor(first.data(), 10, 100);   // frames 100..109
    mixer.AddMonitor(second.data(), 10, 105);  // 105..114: half over the first
    mixer.AddMonitor(loud.data(), 4, 98);      // 98..101: before the first held frame (100), saturating over it
    EXPECT_EQ(mixer.MonitorEnd(), 115);
    std::vector<int16_t> out;
    const auto input = Block(16, 0);
    mixer.MixAt(input.data(), 16, 100, 16, out);
    std::vector<int16_t> left;
    for (size_t i = 0; i < out.size(); i += 2)
        left.push_back(out[i]);
    EXPECT_EQ(left, (std::vector<int16_t>{32767, 32767, 1000, 1000, 1000, 1200, 1200, 1200, 1200, 1200, 200, 200, 200,
                                          200, 200, 0}));
    // The mixed frames are gone: a late stream's frames of that time are passed over.
    mixer.AddMonitor(second.data(), 10, 110);
    EXPECT_EQ(mixer.MonitorEnd(), 120);
    EXPECT_EQ(mixer.MonitorFill(), 5u); // 115..119
}

TEST(StreamMixer, WithoutMixingTheInputPassesUnchanged)
{
    CStreamMixer mixer;
    mixer.SetMixing(false);
    const auto monitor = Block(5000, 1000);
    mixer.PushMonitor(monitor.data(), 5000);
    const auto input = Block(882, 7);
    std::vector<int16_t> out;
    mixer.Mix(input.data(), 882, out);
    EXPECT_EQ(out, input);
    EXPECT_EQ(mixer.MonitorFill(), 0u);
}

TEST(StreamMixer, SplitPutsTheInputLeftAndTheSpeakersRightEachInMono)
{
    CStreamMixer mixer(4, 2, 100, 1000);
    mixer.SetSplit(true);
    const std::vector<int16_t> input = {1000, 3000, -20000, -30000};
    std::vector<int16_t> out;
    // Before the speakers have given enough to mix, their channel is silent.
    mixer.Mix(input.data(), 2, out);
    EXPECT_EQ(out, (std::vector<int16_t>{2000, 0, -25000, 0}));
    std::vector<int16_t> monitor;
    for (int i = 0; i < 8; ++i)
        monitor.insert(monitor.end(), {int16_t(100 * i), int16_t(100 * i + 50)});
    mixer.PushMonitor(monitor.data(), 8);
    mixer.Mix(input.data(), 2, out);
    // The target (4 frames) stays held: the frames mixed are those before it, nothing summed.
    EXPECT_EQ(out, (std::vector<int16_t>{2000, 225, -25000, 325}));
    // Without speakers the right channel stays silent.
    mixer.SetMixing(false);
    mixer.Mix(input.data(), 2, out);
    EXPECT_EQ(out, (std::vector<int16_t>{2000, 0, -25000, 0}));
}

// A recording's two streams as the server delivers them: a fragment at a time, the speakers'
// clock off by ppm, now and then a fragment up to 30 ms late, an input fragment in two pieces. The order the two arrive in turns over and
// over as the clocks drift. Nothing ever runs dry, the delay stays bounded, and the drift is
// corrected one way only, not see-sawing on the fragments' order.
struct Recording {
    CStreamMixer mixer{CRecordingSession::kMixTargetFrames, CRecordingSession::kMixThresholdFrames,
                       CRecordingSession::kMixResyncFrames};
    size_t maxFill = 0;
    int16_t lastMixed = 0;
};

void Record(Recording& r, double ppm, double hours, unsigned seed)
{
    const auto input = Block(44100, 1), monitor = Block(44100, 2);
    std::vector<int16_t> out;
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto lateness = [&] { return unit(random) < 0.05 ? unit(random) * 0.030 : unit(random) * 0.003; };
    const double fragment = CRecordingSession::kFragmentMs / 1000.0;
    double inputDue = 0, monitorDue = unit(random) * fragment, inputLate = 0, monitorLate = 0;
    double inputOwed = 0, monitorOwed = 0;
    while (inputDue < hours * 3600) {
        if (inputDue + inputLate <= monitorDue + monitorLate) {
            inputOwed += fragment * 44100;
            const auto n = size_t(inputOwed);
            inputOwed -= double(n);
            const size_t first = unit(random) < 0.3 ? n / 3 : n;
            r.mixer.Mix(input.data(), first, out);
            if (first < n)
                r.mixer.Mix(input.data(), n - first, out);
            r.lastMixed = out[0];
            inputDue += fragment;
            inputLate = lateness();
        } else {
            monitorOwed += fragment * 44100 * (1 + ppm / 1e6);
            const auto n = size_t(monitorOwed);
            monitorOwed -= double(n);
            r.mixer.PushMonitor(monitor.data(), n);
            r.maxFill = std::max(r.maxFill, r.mixer.MonitorFill());
            monitorDue += fragment;
            monitorLate = lateness();
        }
    }
}

TEST(StreamMixer, NeverRunsDryForHoursOfDriftingClocksAndLateFragments)
{
    struct Case {
        double ppm, hours;
        unsigned seed;
    };
    for (const auto& [ppm, hours, seed] : {Case{200, 6, 1}, Case{-200, 6, 2}, Case{50, 2, 3}, Case{-50, 2, 4}}) {
        {
            Recording r;
            Record(r, ppm, hours, seed);
            EXPECT_EQ(r.mixer.Underruns(), 0) << ppm << " ppm, seed " << seed;
            EXPECT_EQ(r.mixer.Resyncs(), 0) << ppm << " ppm, seed " << seed;
            EXPECT_EQ(r.lastMixed, 3) << ppm << " ppm, seed " << seed; // input 1 plus monitor 2
            // The target, the block being mixed and one more fragment come and go, no more.
            const size_t fragment = CRecordingSession::FramesIn(CRecordingSession::kFragmentMs);
            EXPECT_LT(r.maxFill, CRecordingSession::kMixTargetFrames + 3 * fragment) << ppm << " ppm, seed " << seed;
            const double drift = std::abs(ppm) / 1e6 * hours * 3600 * 44100;
            const double dropped = double(r.mixer.Dropped()), repeated = double(r.mixer.Repeated());
            EXPECT_NEAR(ppm > 0 ? dropped - repeated : repeated - dropped, drift, 2 * fragment) << ppm << " ppm";
            // Each time the streams' order turns over, what stays after a block jumps by a whole
            // quarter-second fragment; a few of those jumps are taken back (6 % of the drift at
            // worst here), a steering that see-saws takes back about as much as it corrects.
            if (std::abs(ppm) >= 200) {
                EXPECT_LT(std::min(dropped, repeated), drift / 10) << ppm << " ppm, seed " << seed;
            }
        }
    }
}

TEST(StreamMixer, AStalledInputIsSetBackToTheTargetAtOnce)
{
    CStreamMixer mixer(2205, 1323, 8820, 88200);
    const auto monitor = Block(44100, 5);
    const auto input = Block(882, 0);
    std::vector<int16_t> out;
    mixer.PushMonitor(monitor.data(), 2205 + 882);
    mixer.Mix(input.data(), 882, out);
    EXPECT_EQ(out[10], 5);
    mixer.PushMonitor(monitor.data(), 44100); // a second piled up while the input stalled
    mixer.Mix(input.data(), 882, out);
    EXPECT_EQ(mixer.Resyncs(), 1);
    EXPECT_EQ(mixer.MonitorFill(), 2205u);
    EXPECT_EQ(out[10], 5);

    // The buffer never holds more than its capacity.
    for (int i = 0; i < 5; ++i)
        mixer.PushMonitor(monitor.data(), 44100);
    EXPECT_EQ(mixer.MonitorFill(), 88200u);
}

// Mixing starts, and starts again after running dry, only with the block and the target there.
TEST(StreamMixer, RunningDryWaitsForTheTargetAgain)
{
    CStreamMixer mixer(2205, 1323, 8820, 88200);
    const auto monitor = Block(2205, 5);
    const auto input = Block(882, 0);
    std::vector<int16_t> out;
    mixer.PushMonitor(monitor.data(), 2205);
    mixer.Mix(input.data(), 882, out); // the target, but not the block besides
    EXPECT_EQ(out[0], 0);
    mixer.PushMonitor(monitor.data(), 1000);
    mixer.Mix(input.data(), 882, out);
    EXPECT_EQ(out[0], 5);
    EXPECT_EQ(mixer.MonitorFill(), 2205u);
    mixer.Mix(input.data(), 882, out);
    mixer.Mix(input.data(), 882, out);
    mixer.Mix(input.data(), 882, out); // only 441 left: the input goes alone
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(mixer.Underruns(), 1);
    mixer.PushMonitor(monitor.data(), 1000); // 1441: below the target, still waiting
    mixer.Mix(input.data(), 882, out);
    EXPECT_EQ(out[0], 0);
    mixer.PushMonitor(monitor.data(), 2000);
    mixer.Mix(input.data(), 882, out);
    EXPECT_EQ(out[0], 5);
}

} // namespace
