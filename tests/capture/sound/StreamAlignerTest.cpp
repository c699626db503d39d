#include "capture/CRecordingSession.h"
#include "capture/sound/CStreamAligner.h"
#include "capture/sound/CStreamMixer.h"

#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <random>

namespace {

// A take's two streams as a server delivers them, on devices whose clocks run ppm apart: both
// a fragment at a time, each fragment late by a few ms and now and then by 30, the input's a
// fragment after the monitor's of the same time half of the time. Once a second the server tells each stream's start, as late as the
// answer is: mostly by a fraction of a ms, a third of the time by up to a 42.7 ms quantum.
// Every input block must go with the monitor frames captured at the same instant.
struct Simulation {
    double inputPpm = 0, monitorPpm = 0, hours = 1;
    unsigned seed = 1;

    // Results.
    double worstMs = 0;         // the furthest an input block lay from its monitor frames, after settling
    int64_t blocks = 0;
    int64_t dropped = 0, repeated = 0, missing = 0;

    void Run()
    {
        constexpr double rate = CStreamAligner::kRate;
        const double inputRate = rate * (1 + inputPpm / 1e6), monitorRate = rate * (1 + monitorPpm / 1e6);
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> unit(0, 1);
        const auto lateness = [&] { return unit(random) < 0.05 ? unit(random) * 0.030 : unit(random) * 0.003; };
        const auto answerLate = [&] { return unit(random) < 0.3 ? unit(random) * 0.0427 : unit(random) * 0.0003; };

        CStreamMixer mixer{CRecordingSession::kMixTargetFrames, CRecordingSession::kMixThresholdFrames,
                           CRecordingSession::kMixResyncFrames, CRecordingSession::kMonitorCapacityFrames};
        CStreamAligner aligner;
        const double inputConnected = 0.05 + unit(random) * 0.2; // the monitor connects at 0
        const double fragment = CRecordingSession::kFragmentMs / 1000.0;
        double nextRound = 0.25;
        int64_t inputIndex = 0, monitorIndex = 0;
        double inputDue = inputConnected + fragment, monitorDue = fragment;
        double inputLate = lateness(), monitorLate = lateness();
        std::deque<int64_t> held; // the input blocks' first frame numbers, in order
        const std::vector<int16_t> input(size_t(rate) * 2, 1), monitor(size_t(rate) * 2, 2);
        std::vector<int16_t> out;
        const CStreamAligner::Take take = [&](const int16_t* frames, size_t count,
                                              std::optional<CStreamAligner::Placement> at) {
            mixer.MixAt(frames, count, at ? at->first : 0, at ? at->count : count, out);
            ASSERT_TRUE(at.has_value());
            ASSERT_FALSE(held.empty());
            const int64_t first = held.front();
            held.pop_front();
            const double inputTime = inputConnected + double(first) / inputRate;
            const double monitorTime = double(at->first) / monitorRate;
            if (inputTime > 5)
                worstMs = std::max(worstMs, std::abs(monitorTime - inputTime) * 1000);
            ++blocks;
        };
        while (inputDue < hours * 3600) {
            const double now = std::min({inputDue + inputLate, monitorDue + monitorLate, nextRound});
            if (now == nextRound) {
                // What the server says: the frame at its write index was captured just now.
                const double asked = nextRound;
                const auto start = [&](double connected, double deviceRate, double late) {
                    const double at = asked + late;
                    const double frames = std::floor((asked - connected) * deviceRate);
                    return at - frames / rate;
                };
                aligner.NoteStarts(start(inputConnected, inputRate, answerLate()), start(0, monitorRate, answerLate()),
                                   asked > inputConnected + 2);
                nextRound += asked > inputConnected + 2 ? 1.0 : 0.25;
            } else if (now == inputDue + inputLate) {
                const auto n = size_t(std::floor((inputDue - inputConnected) * inputRate)) - size_t(inputIndex);
                // Now and then in two pieces.
                const size_t first = unit(random) < 0.3 ? n / 3 : n;
                for (const size_t piece : {first, n - first}) {
                    if (piece == 0)
                        continue;
                    held.push_back(inputIndex);
                    aligner.Hold(input.data(), piece, inputIndex);
                    inputIndex += int64_t(piece);
                }
                aligner.Release(mixer.MonitorEnd(), false, take);
                inputDue += fragment;
                inputLate = lateness() + (unit(random) < 0.5 ? fragment : 0);
            } else {
                const auto n = size_t(std::floor(monitorDue * monitorRate)) - size_t(monitorIndex);
                mixer.PushMonitor(monitor.data(), n, monitorIndex);
                monitorIndex += int64_t(n);
                aligner.Release(mixer.MonitorEnd(), false, take);
                monitorDue += fragment;
                monitorLate = lateness();
            }
            if (::testing::Test::HasFatalFailure())
                return;
        }
        dropped = mixer.Dropped();
        repeated = mixer.Repeated();
        missing = mixer.Missing();
    }
};

} // namespace

TEST(StreamAligner, KeepsEveryBlockWithTheSpeakersOfItsInstantForHoursOfDriftingClocks)
{
    for (const auto& [inputPpm, monitorPpm, hours, seed] :
         {std::tuple{0.0, 0.0, 0.5, 1u}, std::tuple{100.0, -100.0, 2.0, 2u}, std::tuple{-150.0, 50.0, 2.0, 3u},
          std::tuple{30.0, 0.0, 1.0, 4u}}) {
        Simulation s{inputPpm, monitorPpm, hours, seed};
        s.Run();
        const std::string label = std::to_string(inputPpm) + " / " + std::to_string(monitorPpm) + " ppm";
        ASSERT_GT(s.blocks, int64_t(hours * 3600 * 4)) << label;
        // A take's bound is 5 ms; the rare runs of late answers and the drift use part of it.
        EXPECT_LE(s.worstMs, 4.0) << label;
        EXPECT_EQ(s.missing, 0) << label;
        // The drift is followed one way, not see-sawing on the timing's noise.
        const double drift = (monitorPpm - inputPpm) / 1e6 * hours * 3600 * CStreamAligner::kRate;
        const double net = double(s.dropped - s.repeated);
        EXPECT_NEAR(net, drift, 200) << label;
        EXPECT_LT(double(std::min(s.dropped, s.repeated)), std::max(50.0, std::abs(drift) / 20)) << label;
    }
}

// A run of late answers makes one round's earliest start late; the input follows a change only
// once a second round in a row tells it, so such a round costs no steps there and back.
TEST(StreamAligner, AChangeIsFollowedOnlyWhenTwoRoundsInARowTellIt)
{
    CStreamAligner aligner;
    for (int i = 0; i < 5; ++i)
        aligner.NoteStarts(10.0, 10.0 - 0.1, true);
    EXPECT_EQ(aligner.Followed(), 4410);
    // The monitor's start moves 7 ms for good: once the earliest of the last five rounds shows
    // it, and again on the next round, it is followed.
    for (int i = 0; i < 5; ++i)
        aligner.NoteStarts(10.0, 10.0 - 0.1 + 0.007, true);
    EXPECT_EQ(aligner.Offset(), 4410 - 309);
    EXPECT_EQ(aligner.Followed(), 4410);
    aligner.NoteStarts(10.0, 10.0 - 0.1 + 0.007, true);
    EXPECT_EQ(aligner.Followed(), 4410 - 309);
    CStreamAligner noisy;
    for (int i = 0; i < 5; ++i)
        noisy.NoteStarts(10.0, 10.0 - 0.1, true);
    for (int i = 0; i < 4; ++i)
        noisy.NoteStarts(10.0, 10.0 - 0.1 + 0.007, true);
    noisy.NoteStarts(10.0, 10.0 - 0.1 + 0.009, true); // the fifth: the earliest is now late
    EXPECT_EQ(noisy.Offset(), 4410 - 309);
    EXPECT_EQ(noisy.Followed(), 4410); // one round alone
    noisy.NoteStarts(10.0, 10.0 - 0.1, true); // an answer on time: back
    EXPECT_EQ(noisy.Offset(), 4410);
    EXPECT_EQ(noisy.Followed(), 4410);
}

// A device that loses time (suspended, then resumed) comes back where it is due; frames that
// reached nobody become silence in its place, and the timing starts over once two rounds in a
// row tell of the jump.
TEST(StreamAligner, AStreamThatLosesTimeIsPlacedAnewAfterTwoRounds)
{
    CStreamAligner aligner;
    for (int i = 0; i < 5; ++i)
        aligner.NoteStarts(10.0, 10.0 - 0.1, true);
    EXPECT_EQ(aligner.Offset(), 4410);
    aligner.NoteStarts(10.5, 9.9, true); // one round far off: noise
    EXPECT_EQ(aligner.Offset(), 4410);
    aligner.NoteStarts(10.5, 9.9, true); // two, but the input delivered on: unsteady timing
    EXPECT_EQ(aligner.Offset(), 26460);
    EXPECT_EQ(aligner.Followed(), 4410);
    aligner.MayHaveLostTime(); // the input gave nothing for a while: it lost half a second
    aligner.NoteStarts(10.5, 9.9, true);
    EXPECT_EQ(aligner.Followed(), 26460);

    // Blocks follow each other; then one comes 0.4 s after where the last ended.
    std::vector<std::pair<size_t, CStreamAligner::Placement>> taken;
    const CStreamAligner::Take take = [&](const int16_t*, size_t count, std::optional<CStreamAligner::Placement> at) {
        ASSERT_TRUE(at);
        taken.emplace_back(count, *at);
    };
    const std::vector<int16_t> block(4410 * 2, 1);
    aligner.Hold(block.data(), 4410, 0);
    aligner.Hold(block.data(), 4410, 4410);
    aligner.Release(100000, false, take);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].second.first, 26460);
    EXPECT_EQ(taken[1].second.first, 26460 + 4410);
    aligner.MayHaveLostTime();
    for (int i = 0; i < 2; ++i)
        aligner.NoteStarts(10.5 + 0.4, 9.9, true);
    aligner.Hold(block.data(), 4410, 8820);
    aligner.Release(100000, false, take);
    ASSERT_EQ(taken.size(), 4u);
    // The gap: silence for the input, then the block where it is due.
    EXPECT_EQ(taken[2].first, 17640u);
    EXPECT_EQ(taken[2].second.first, 26460 + 8820);
    EXPECT_EQ(taken[3].second.first, 8820 + 44100);
}

// The input waits for the monitor's frames of its time, and no longer than a second.
TEST(StreamAligner, TheInputWaitsForItsSpeakersAtMostASecond)
{
    CStreamAligner aligner;
    int taken = 0;
    const CStreamAligner::Take take = [&](const int16_t*, size_t, std::optional<CStreamAligner::Placement>) { ++taken; };
    const std::vector<int16_t> block(11025 * 2, 1);
    aligner.Hold(block.data(), 11025, 0);
    aligner.Release(0, false, take);
    EXPECT_EQ(taken, 0); // no timing yet
    aligner.NoteStarts(1.0, 1.0, false);
    aligner.Release(11025, false, take);
    EXPECT_EQ(taken, 0); // one round may be a late answer
    aligner.NoteStarts(1.01, 1.0, false);
    aligner.Release(11024, false, take);
    EXPECT_EQ(taken, 0); // one frame short
    aligner.Release(11025, false, take);
    EXPECT_EQ(taken, 1);
    for (int i = 0; i < 5; ++i)
        aligner.Hold(block.data(), 11025, 11025 * (i + 1));
    aligner.Release(11025, false, take);
    EXPECT_EQ(taken, 2); // more than a second held: the oldest goes with what there is
    aligner.Release(11025, true, take);
    EXPECT_EQ(taken, 6);
    EXPECT_FALSE(aligner.Holding());
}
