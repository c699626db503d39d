#pragma once
#include <cstdint>
#include <deque>
#include <optional>

// How long a cycle of the PipeWire graph lasts that a stream runs in, in the stream's frames.
// PipeWire hands a monitor of one application's stream the sound in the cycle before its sink
// plays it, a cycle that the stream's timing does not count. Its pulse server moves a record
// stream's write index once a cycle, by the cycle's frames: the cycle is the longest length of
// which every step between two timing answers is a whole number. Steps that all happen to be even
// numbers of cycles fit twice the cycle too; the cycle the streams' requested latency makes (the
// guess) therefore counts while the steps agree with it, until many steps tell a longer one.
class CGraphCycle {
public:
    // Frames of a step off a whole number of cycles: the server's resampler rounds each cycle.
    static constexpr double kToleranceFrames = 2;
    // Steps taken into account (about a quarter of a minute), fewest for a verdict of their own,
    // and how many must agree on a cycle longer than the guess.
    static constexpr size_t kSteps = 16, kFewestSteps = 3, kManySteps = 8;
    // Shorter cycles (under 128 frames at 48 kHz) are not told apart from chance: a step fits
    // one of them too easily.
    static constexpr double kShortestFrames = 110;

    // The graph cycles PipeWire makes of a latency a stream asks for (its node.latency, seconds)
    // at the graph's rate: the power of two of frames at or below it, up to the largest cycle
    // the graph makes by default; in frames at 44.1 kHz.
    static double Guess(double latencySeconds, uint32_t graphRate);

    // limitFrames: the longest cycle there can be (the graph's quantum limit).
    void SetGuess(double guessFrames, double limitFrames);
    // The server's write index (frames) at a timing answer.
    void Note(int64_t writeIndex);
    // The cycle in frames; 0 while nothing tells it.
    double Frames() const { return m_frames; }

private:
    // Whether every step is a whole number (at least one) of cycles of that many frames.
    bool Fits(double frames) const;
    // The longest cycle up to limit that every step fits; 0: none.
    double Longest() const;
    void Estimate();

    std::deque<double> m_steps;
    std::optional<int64_t> m_last;
    bool m_bStarted = false; // a step was seen: the next begin on a cycle
    double m_guess = 0, m_limit = 0, m_frames = 0;
};
