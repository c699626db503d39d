#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Shortens the silences of a take: a stretch below kLevel that lasts longer than the hold keeps
// only its first hold in the take; after that nothing is let through until sound comes back, and
// then the last kPrerollFrames before it go first, so that no syllable loses its start. Works on
// interleaved stereo frames, a run of kStepFrames at a time, and to the frame.
class CSilenceSkipper {
public:
    using Sink = std::function<void(const int16_t* frames, size_t count)>;

    // −50 dBFS of a 16-bit sample's full scale.
    static constexpr int kLevel = 104;
    static constexpr size_t kStepFrames = 441;
    static constexpr size_t kPrerollFrames = 22050;

    // The silence kept, in frames; 0 lets everything through.
    void SetHold(int64_t frames);
    int64_t Hold() const { return m_nHold; }
    // Passes to keep, in order, what of these frames goes into the take.
    void Feed(const int16_t* frames, size_t count, const Sink& keep);
    // Past the hold, and nothing let through until sound comes back.
    bool Waiting() const { return m_bWaiting; }
    // Starts afresh, as at the start of a take (after a pause, say).
    void Reset();

private:
    void FeedStep(const int16_t* frames, size_t count, const Sink& keep);
    void FeedSilence(const int16_t* frames, size_t count, const Sink& keep);
    // Keeps the newest kPrerollFrames of what is held back.
    void HoldBack(const int16_t* frames, size_t count);
    void ReleaseHeldBack(const Sink& keep);

    int64_t m_nHold = 0;
    int64_t m_nSilent = 0; // frames of silence in a row
    bool m_bWaiting = false;
    std::vector<int16_t> m_ring; // the held-back frames, kPrerollFrames of them at most
    size_t m_nRingStart = 0;     // the oldest frame's place in m_ring
    size_t m_nRingFrames = 0;
};
