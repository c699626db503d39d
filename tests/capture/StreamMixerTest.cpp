#include "capture/CRecordingSession.h"
#include "capture/CStreamMixer.h"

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

// Two clocks 200 ppm apart, blocks of uneven size, six simulated hours: the monitor's buffer
// stays near its target, nothing runs dry after the start, and about the drift is corrected.
TEST(StreamMixer, KeepsTwoDriftingClocksAlignedForHours)
{
    for (const double ppm : {200.0, -200.0}) {
        CStreamMixer mixer;
        const auto input = Block(882, 1);
        const auto monitor = Block(1500, 2);
        std::vector<int16_t> out;
        double owed = 0;
        size_t minFill = SIZE_MAX, maxFill = 0;
        const int blocks = 6 * 3600 * 50; // 20 ms blocks
        int64_t monitorFrames = 0;
        for (int b = 0; b < blocks; ++b) {
            owed += 882 * (1 + ppm / 1e6);
            // The monitor arrives in bursts of 1 to 3 blocks' worth.
            if (b % 3 == 2 || owed > 1400) {
                const size_t n = size_t(owed);
                owed -= double(n);
                mixer.PushMonitor(monitor.data(), n);
                monitorFrames += int64_t(n);
            }
            mixer.Mix(input.data(), 882, out);
            if (b > 500) {
                minFill = std::min(minFill, mixer.MonitorFill());
                maxFill = std::max(maxFill, mixer.MonitorFill());
            }
        }
        EXPECT_EQ(mixer.Resyncs(), 0) << ppm;
        EXPECT_LE(mixer.Underruns(), 1) << ppm; // before the first prime at most
        EXPECT_LT(maxFill, 4410u + 1764u + 2 * 1500u) << ppm;
        EXPECT_GT(minFill, 0u) << ppm;
        const double drift = std::abs(ppm) / 1e6 * double(blocks) * 882;
        const double corrected = double(ppm > 0 ? mixer.Dropped() - mixer.Repeated() : mixer.Repeated() - mixer.Dropped());
        EXPECT_NEAR(corrected, drift, 5000) << ppm;
        // Corrections go one way: no see-sawing on the monitor's bursts.
        EXPECT_LT(double(std::min(mixer.Dropped(), mixer.Repeated())), drift / 50) << ppm;
        // Every mixed frame carries both: input 1 plus monitor 2.
        EXPECT_EQ(out[0], 3);
    }
}

// A recording's sound thread wakes every 50 ms and takes the 20 ms fragments each stream has
// finished by then, the input's before the speakers'; now and then the speakers' fragment is a
// wake late. With the speakers' clock slow, the buffer sits at the low edge of its band, where a
// 100 ms target left less than a wake's worth and ran dry a few times an hour (the speakers'
// part gone from the recording until it refilled). The recording's target never runs dry.
TEST(StreamMixer, NeverRunsDryInARecordingsWakePattern)
{
    for (const double ppm : {-50.0, -200.0, 200.0}) {
        CStreamMixer mixer(CRecordingSession::kMixTargetFrames);
        const auto input = Block(452, 1), monitor = Block(882, 2);
        std::vector<int16_t> out;
        std::mt19937 random(7);
        std::uniform_real_distribution<double> unit(0, 1);
        const double fragment = 0.020, quantum = CRecordingSession::kWakeQuantumMs / 1000.0;
        double now = 0;
        long inputDone = 0, monitorDone = 0;
        for (long wake = 0; wake < long(2 * 3600 / quantum); ++wake) { // two hours
            now += quantum + (unit(random) - 0.5) * 0.004;
            const long inputDue = long(now / fragment);
            long monitorDue = long((now * (1 + ppm / 1e6) + 0.37 * fragment) / fragment);
            if (unit(random) < 0.05)
                --monitorDue; // a wake late
            for (; inputDone < inputDue; ++inputDone) { // a fragment comes in two pieces
                mixer.Mix(input.data(), 430, out);
                mixer.Mix(input.data(), 452, out);
            }
            for (; monitorDone < monitorDue; ++monitorDone)
                mixer.PushMonitor(monitor.data(), 882);
        }
        EXPECT_LE(mixer.Underruns(), 1) << ppm << " ppm"; // before the first prime at most
        EXPECT_EQ(mixer.Resyncs(), 0) << ppm << " ppm";
        EXPECT_EQ(out[0], 3) << ppm << " ppm";
    }
}

TEST(StreamMixer, LateMonitorIsSetBackToTheTargetAtOnce)
{
    CStreamMixer mixer(2205, 1323, 8820, 88200);
    const auto monitor = Block(44100, 5);
    mixer.PushMonitor(monitor.data(), 44100); // a second piled up before the input came
    const auto input = Block(882, 0);
    std::vector<int16_t> out;
    mixer.Mix(input.data(), 882, out);
    EXPECT_EQ(mixer.Resyncs(), 1);
    EXPECT_EQ(mixer.MonitorFill(), 2205u - 882u);
    EXPECT_EQ(out[10], 5);

    // The buffer never holds more than its capacity.
    for (int i = 0; i < 5; ++i)
        mixer.PushMonitor(monitor.data(), 44100);
    EXPECT_EQ(mixer.MonitorFill(), 88200u);
}

TEST(StreamMixer, RunningDryWaitsForTheTargetAgain)
{
    CStreamMixer mixer(2205, 1323, 8820, 88200);
    const auto monitor = Block(2205, 5);
    mixer.PushMonitor(monitor.data(), 2205);
    const auto input = Block(882, 0);
    std::vector<int16_t> out;
    mixer.Mix(input.data(), 882, out);
    mixer.Mix(input.data(), 882, out);
    mixer.Mix(input.data(), 882, out); // only 441 left: the input goes alone
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(mixer.Underruns(), 1);
    mixer.PushMonitor(monitor.data(), 1000); // 1441: below the target, still waiting
    mixer.Mix(input.data(), 882, out);
    EXPECT_EQ(out[0], 0);
    mixer.PushMonitor(monitor.data(), 1000);
    mixer.Mix(input.data(), 882, out);
    EXPECT_EQ(out[0], 5);
}

} // namespace
