// When the input counts as stalled: on an injected clock, the speakers handing over a fragment
// each quarter second, the input as each case says.
#include "capture/sound/CStallWatch.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace {

using Clock = CStallWatch::Clock;
constexpr size_t kFragment = 11025; // a quarter second
constexpr int kRate = 44100;

struct Case {
    const char* name;
    // What happens at step i (a quarter second each): the input's frames (0: none), and
    // whether the speakers' fragment comes.
    std::function<size_t(int)> input;
    int steps;
    bool stalledAtEnd;
    int firstStalled; // the step the stall is told at (-1: never)
    int stalls;       // how many times
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class StallWatch : public ::testing::TestWithParam<Case> {};

TEST_P(StallWatch, TellsAStallOnlyWhenTheInputGivesNothingWhileTheSpeakersGoOn)
{
    const Case& c = GetParam();
    CStallWatch watch(kFragment, kRate);
    Clock::time_point now{};
    watch.Reset(now);
    int firstStalled = -1, stalls = 0;
    for (int i = 0; i < c.steps; ++i) {
        now += std::chrono::milliseconds(250);
        const bool was = watch.Stalled();
        if (watch.Speakers(kFragment, now) && firstStalled < 0)
            firstStalled = i;
        stalls += watch.Stalled() && !was ? 1 : 0;
        if (const size_t frames = c.input(i))
            watch.Input(frames, now + std::chrono::milliseconds(5));
    }
    EXPECT_EQ(watch.Stalled(), c.stalledAtEnd);
    EXPECT_EQ(firstStalled, c.firstStalled);
    EXPECT_EQ(stalls, c.stalls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StallWatch,
    ::testing::Values(
        Case{"Steady", [](int) { return kFragment; }, 40, false, -1, 0},
        // Nothing from the start: told once the speakers are a fragment and a half ahead, and
        // that has lasted.
        Case{"NothingFromTheStart", [](int) { return size_t(0); }, 8, true, 2, 1},
        // A second in one block each second: the first block is late, then learnt.
        Case{"InSecondBlocks", [](int i) { return i % 4 == 3 ? 4 * kFragment : 0; }, 40, false, 2, 1},
        // Stray frames now and then do not end a stall; a quarter fragment does.
        Case{"StrayFrames", [](int i) { return i > 4 && i % 3 == 0 ? size_t(2) : size_t(0); }, 20, true, 2, 1},
        Case{"BackAfterAStall", [](int i) { return i < 10 ? size_t(0) : kFragment; }, 20, false, 2, 1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A process that could not run gets the speakers' backlog first and the input's right after:
// no stall, however long the backlog.
TEST(StallWatchBacklog, SoundThatComesAtOnceAfterTheProcessCouldNotRunIsNoStall)
{
    CStallWatch watch(kFragment, kRate);
    Clock::time_point now{};
    watch.Reset(now);
    for (int i = 0; i < 8; ++i) {
        now += std::chrono::milliseconds(250);
        watch.Speakers(kFragment, now);
        watch.Input(kFragment, now);
    }
    now += std::chrono::seconds(2); // nothing ran
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(watch.Speakers(kFragment, now + std::chrono::microseconds(100 * i)));
    watch.Input(8 * kFragment, now + std::chrono::milliseconds(2));
    EXPECT_FALSE(watch.Stalled());
    // The same two seconds with the input silent throughout are a stall.
    now += std::chrono::milliseconds(250);
    EXPECT_FALSE(watch.Speakers(kFragment, now));
    for (int i = 0; i < 16; ++i) {
        now += std::chrono::milliseconds(250);
        watch.Speakers(kFragment, now);
    }
    EXPECT_TRUE(watch.Stalled());
}

} // namespace
