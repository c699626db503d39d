#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Lines the input up with the speakers' frames of the same instant. Both streams number their
// frames from their connection, and the server's timing tells when each one's frame 0 was
// captured: input frame i goes with monitor frame i + offset. The input is held until the
// monitor's frames of its time have arrived (the take lags real time a little; nothing is lost),
// and the offset follows the two devices' drift by at most one frame in 2205, which no one
// hears; a larger change (a device that lost time) is taken at once.
class CStreamAligner {
public:
    static constexpr int kRate = 44100;
    // Monitor frames spread over an input block: from first, count of them.
    struct Placement {
        int64_t first;
        size_t count;
    };
    // Input frames for the take, with the monitor frames of their time (none: not timed yet).
    using Take = std::function<void(const int16_t* frames, size_t count, std::optional<Placement> at)>;

    // How long the input waits at most for the monitor's frames of its time (or for the
    // streams' timing) before it goes into the take with what is there.
    static constexpr size_t kHoldFrames = kRate;
    // An offset that far from the one followed is taken at once, not followed slowly.
    static constexpr int64_t kFollowFrames = kRate / 20;
    // An input that far after the monitor frames mixed last lost time: silence fills the gap.
    static constexpr int64_t kGapFrames = kRate / 10;
    // Timing rounds whose earliest start counts, and how far two rounds in a row must lie from
    // it to start anew (a stream lost time).
    static constexpr size_t kTimingRounds = 5;
    static constexpr double kJumpSeconds = 0.1;
    // Settled rounds that count alone.
    static constexpr size_t kSettledRounds = 3;
    // An offset within this of the one followed is left alone: a timing round's own noise.
    static constexpr int64_t kDeadbandFrames = kRate / 2000;
    // The first settled offset is followed slowly when it lies this near the rough one.
    static constexpr int64_t kNearFrames = kRate / 200;

    // Recent rounds of one stream's start; the earliest counts, and two rounds in a row far
    // from it start anew (the stream lost time).
    struct Starts {
        std::deque<double> rounds;
        void Note(double start);
        double Earliest() const;
        // How far apart the rounds lie, in seconds.
        double Spread() const;
    };

    // New streams: their numbers and timing start anew.
    void Reset();
    // A resumed take: what was mixed before the pause no longer continues.
    void Restart()
    {
        m_nNext = -1;
        m_allowance = 0;
        m_resumed.reset();
    }
    // A timing round: when each stream's frame 0 was captured, in seconds of one clock; settled
    // when both streams had run long enough for their timing to hold. A late answer can only
    // make a start look later, so the earliest of recent rounds counts.
    void NoteStarts(double input, double monitor, bool settled);
    // The speakers come from a new stream: its numbers and timing start anew.
    void NewMonitor()
    {
        m_rough = {};
        m_settled = {};
        m_seen.reset();
        m_followed.reset();
        m_bSettledPlaced = false;
        m_bSettledOnce = false;
        Restart();
    }
    // A stream gave nothing for a while (a suspended device, a sink that slept): it may have
    // lost time, and the next change of the offset the timing tells is taken at once. Else an
    // offset that swings further than kFollowFrames is the timing's own unsteadiness (a source
    // made from a sink's monitor tells the sink's buffer as it fills and empties): the input goes
    // on where it is, its frames in sequence.
    void MayHaveLostTime() { m_bMayJump = true; }
    // The monitor's frame number that goes with the input's frame 0, as the rounds tell it;
    // none before any timing.
    std::optional<int64_t> Offset() const;
    // The one the input follows: a change within kFollowFrames counts once a second round in a
    // row tells it too (a run of late answers moves one round's earliest start, not two).
    std::optional<int64_t> Followed() const { return m_followed ? m_followed : Offset(); }

    void Hold(const int16_t* frames, size_t count, int64_t index);
    bool Holding() const { return !m_held.empty(); }
    // After Release: how many more of the speakers' frames the first held block waits for (0
    // when it waits for none, or for the timing).
    int64_t Wanted() const { return m_nWanted; }
    // Hands the held input to take once the monitor holds the frames of its time (monitorEnd:
    // the number after the newest monitor frame), once it has waited too long, or now (force).
    void Release(int64_t monitorEnd, bool force, const Take& take);
    // Silence in the input's place (the input gives nothing), continuing where the monitor
    // frames mixed last ended, or from the monitor frame from when none were.
    void TakeSilence(size_t count, const Take& take, int64_t from);
    // The monitor frame the next input frame continues with (−1: none placed yet).
    int64_t Next() const { return m_nNext; }

private:
    struct Held {
        int64_t index;
        std::vector<int16_t> frames;
    };
    std::deque<Held> m_held;
    size_t m_nHeldFrames = 0;
    int64_t m_nWanted = 0;
    int64_t m_nNext = -1;
    bool m_bStalled = false; // silence stood in for the input since the last block
    bool m_bSettledPlaced = false; // an offset from settled timing was taken
    bool m_bMayJump = false; // the next far change of the offset is taken at once
    bool m_bSettledOnce = false; // enough settled rounds came once
    double m_allowance = 0; // frames the offset may move by now, one per 2205 input frames
    // Where the input came back after a stall, and the offset the timing told then.
    struct Resumed {
        int64_t offset;
        int64_t measured;
    };
    std::optional<Resumed> m_resumed;
    std::vector<int16_t> m_quiet;
    struct Rounds {
        Starts input, monitor;
    };
    // Enough settled rounds came for them alone to count.
    bool Settled() const;
    Rounds m_rough, m_settled;
    std::optional<int64_t> m_seen;     // the offset after the last round
    std::optional<int64_t> m_followed; // the offset two rounds in a row told (or a jump)
};
