#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

// Tells when the input has stalled (a device that gives nothing, a sink nobody plays into), so
// that the take goes on with the speakers and silence in the input's place. The input has
// stalled when both the speakers' sound since the input last handed any over and the time since
// then are longer than the input ever lags behind the speakers, and that has lasted a while: a
// process that could not run for a while then gets both streams' sound at once, one's before
// the other's, and that is no stall. An input that comes in blocks lags by a block; what it
// lagged by lately is learnt as it comes.
class CStallWatch {
public:
    using Clock = std::chrono::steady_clock;
    // The speakers ahead by that long is a stall once it has lasted kWait.
    static constexpr std::chrono::milliseconds kWait{100};
    // The longest block an input is taken to come in, in seconds.
    static constexpr int64_t kLongestBlock = 3;
    // How long a lag of the input is remembered.
    static constexpr std::chrono::seconds kMemory{10};

    // fragment: the frames the server gathers before it hands them over, at rate.
    CStallWatch(size_t fragmentFrames, int rate) : m_nFragment(int64_t(fragmentFrames)), m_nRate(rate) {}

    // Starts afresh (a new take, a take going on after a pause), as if the input had just
    // handed sound over.
    void Reset(Clock::time_point now);
    // The speakers handed over frames; whether the input has stalled now.
    bool Speakers(size_t frames, Clock::time_point now);
    // The input handed over frames. Once stalled, it has come back after a quarter fragment:
    // a few stray frames (a sink nobody plays into gives some now and then) are none.
    void Input(size_t frames, Clock::time_point now);
    bool Stalled() const { return m_bStalled; }
    // How far the speakers may run ahead of the input before it counts as stalled, in frames.
    int64_t Allowed(Clock::time_point now);

private:
    struct Lag {
        Clock::time_point at;
        int64_t frames;
    };
    int64_t m_nFragment;
    int m_nRate;
    Clock::time_point m_lastInput;
    int64_t m_nSince = 0; // the speakers' frames since the input last delivered
    int64_t m_nBack = 0;  // the input's frames since it stalled
    std::optional<Clock::time_point> m_aheadSince;
    std::deque<Lag> m_lags; // the speakers' lead each time the input came, lately
    bool m_bStalled = false;
};
