#include "capture/sound/CSilenceSkipper.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr size_t kRate = 44100;

// A feed of tone and silence, each frame telling where it came from: sound frames carry a count
// well above the silence level, silent frames a small one below it.
struct Feed {
    std::vector<int16_t> frames;
    std::vector<bool> sound; // per frame

    void Add(double seconds, bool isSound)
    {
        const size_t n = size_t(seconds * kRate + 0.5);
        for (size_t i = 0; i < n; ++i) {
            const size_t at = sound.size();
            const int16_t v = isSound ? int16_t(1000 + at % 20000) : int16_t(int(at % 101) - 50);
            frames.push_back(v);
            frames.push_back(int16_t(-v));
            sound.push_back(isSound);
        }
    }
    size_t Frames() const { return sound.size(); }
};

std::vector<int16_t> Skip(const Feed& feed, double holdSeconds, const std::vector<size_t>& blocks)
{
    CSilenceSkipper skipper;
    skipper.SetHold(int64_t(holdSeconds * kRate));
    std::vector<int16_t> out;
    const auto keep = [&](const int16_t* f, size_t n) { out.insert(out.end(), f, f + n * 2); };
    size_t at = 0;
    for (size_t b = 0; at < feed.Frames(); ++b) {
        const size_t n = std::min(blocks[b % blocks.size()], feed.Frames() - at);
        skipper.Feed(feed.frames.data() + at * 2, n, keep);
        at += n;
    }
    return out;
}

// What must come out: every sound frame; of each silence its first hold, and before the sound
// that ends it its last half second (all of it when that overlaps).
std::vector<int16_t> Expected(const Feed& feed, double holdSeconds)
{
    const size_t hold = size_t(holdSeconds * kRate);
    std::vector<int16_t> out;
    for (size_t i = 0; i < feed.Frames();) {
        size_t end = i;
        while (end < feed.Frames() && feed.sound[end] == feed.sound[i])
            ++end;
        for (size_t k = i; k < end; ++k) {
            const bool ends = end < feed.Frames(); // sound follows this silence
            const bool kept = feed.sound[i] || hold == 0 || k - i < hold
                              || (ends && end - k <= CSilenceSkipper::kPrerollFrames);
            if (kept)
                out.insert(out.end(), {feed.frames[k * 2], feed.frames[k * 2 + 1]});
        }
        i = end;
    }
    return out;
}

TEST(SilenceSkipper, ShortensLongSilencesAndKeepsEverySound)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, bool>> parts; // seconds, sound
        double hold;
        double seconds; // of what comes out
    };
    const Case cases[] = {
        {"tone, 6 s of silence, tone", {{3, true}, {6, false}, {3, true}}, 2, 3 + 2.5 + 3},
        {"a pause shorter than the hold", {{1, true}, {1, false}, {1, true}}, 2, 3},
        {"a pause within the hold and the lead-in", {{1, true}, {2.3, false}, {1, true}}, 2, 4.3},
        {"silence before the first sound", {{5, false}, {1, true}}, 2, 2.5 + 1},
        {"silence to the end", {{1, true}, {10, false}}, 2, 1 + 2},
        {"a hold of its own", {{1, true}, {4, false}, {1, true}, {0.5, false}, {1, true}}, 0.5, 1 + 1 + 1 + 0.5 + 1},
        {"nothing skipped", {{1, true}, {6, false}, {1, true}}, 0, 8},
    };
    // One block, the 100 ms and 250 ms fragments the streams deliver.
    const std::vector<std::vector<size_t>> feeds = {{1u << 30}, {4410}, {11025}};
    for (const Case& c : cases) {
        Feed feed;
        for (const auto& [seconds, sound] : c.parts)
            feed.Add(seconds, sound);
        for (const auto& blocks : feeds) {
            const std::vector<int16_t> out = Skip(feed, c.hold, blocks);
            EXPECT_EQ(out, Expected(feed, c.hold)) << c.name << ", blocks of " << blocks[0];
            EXPECT_NEAR(double(out.size() / 2) / kRate, c.seconds, 0.001) << c.name;
        }
    }
}

TEST(SilenceSkipper, UnevenBlocksLoseNoSoundAndKeepThePauseShort)
{
    Feed feed;
    for (int i = 0; i < 4; ++i) {
        feed.Add(1.37, true);
        feed.Add(4.1, false);
    }
    const std::vector<int16_t> out = Skip(feed, 2, {1, 997, 13, 5000, 441, 20000});
    // Every sound frame, in order.
    std::vector<int16_t> sound, kept;
    for (size_t i = 0; i < feed.Frames(); ++i)
        if (feed.sound[i])
            sound.push_back(feed.frames[i * 2]);
    size_t silentRun = 0, longest = 0;
    for (size_t i = 0; i < out.size(); i += 2) {
        if (out[i] >= 1000) {
            kept.push_back(out[i]);
            silentRun = 0;
        } else {
            longest = std::max(longest, ++silentRun);
        }
    }
    EXPECT_EQ(kept, sound);
    // Found to the frame however the blocks fall: a pause is at most the hold and the lead-in.
    EXPECT_LE(longest, 2 * kRate + CSilenceSkipper::kPrerollFrames);
    EXPECT_GE(longest, 2 * kRate);
}

TEST(SilenceSkipper, SaysWhenItWaitsAndStartsAfreshOnReset)
{
    CSilenceSkipper skipper;
    skipper.SetHold(kRate);
    const std::vector<int16_t> silence(2 * kRate * 2, 0), tone(4410 * 2, 5000);
    size_t kept = 0;
    const auto keep = [&](const int16_t*, size_t n) { kept += n; };
    skipper.Feed(silence.data(), kRate / 2, keep);
    EXPECT_FALSE(skipper.Waiting());
    skipper.Feed(silence.data(), kRate, keep);
    EXPECT_TRUE(skipper.Waiting());
    EXPECT_EQ(kept, kRate);
    // A pause: what was held back before it is not let in after it.
    skipper.Reset();
    EXPECT_FALSE(skipper.Waiting());
    skipper.Feed(tone.data(), 4410, keep);
    EXPECT_EQ(kept, kRate + 4410);
}

} // namespace
