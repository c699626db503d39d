#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

// The latest recorded frames, and the peak levels of each source before mixing, written on the
// sound thread and read by the waveform and status views.
//
// Sound comes a fragment (a quarter second) at a time. The views draw up to a play head that
// trails the newest frame and moves through each fragment at the pace of sound, so they move
// smoothly however seldom the sound arrives.
class CSampleHistory {
public:
    static constexpr size_t kFrames = 32768;
    static constexpr int kRate = 44100;
    // The play head never trails the newest frame by more than this.
    static constexpr size_t kMaxLagFrames = 11025;

    CSampleHistory() : m_ring(kFrames * 2, 0) {}

    using Clock = std::chrono::steady_clock;

    // The views' clock (a test's own, to count frames without waiting for them).
    void SetClock(std::function<Clock::time_point()> now) { m_now = std::move(now); }
    void Push(const int16_t* frames, size_t count) { Push(frames, count, m_now()); }
    void Push(const int16_t* frames, size_t count, Clock::time_point now);
    // The count frames before the play head, oldest first, interleaved stereo, into out (its
    // storage reused).
    void LatestInto(size_t count, std::vector<int16_t>& out) const;
    // The play head: frames pushed so far that the views show now. A view compares it with what
    // it last showed.
    uint64_t Playhead() const { return PlayheadAt(m_now()); }
    uint64_t PlayheadAt(Clock::time_point now) const;
    enum Source { kInput = 0, kSpeakers = 1, kSources = 2 };
    // The peak (0 … 32768) of count frames of interleaved stereo.
    static int Peak(const int16_t* frames, size_t count);
    // A stretch of one source, interleaved stereo: its peaks come due a frame period at a time,
    // at the pace of sound, as the play head moves through a fragment.
    void NoteSourcePeaks(Source source, const int16_t* frames, size_t count) { NoteSourcePeaks(source, frames, count, m_now()); }
    void NoteSourcePeaks(Source source, const int16_t* frames, size_t count, Clock::time_point now);
    // Each source's peak over the stretches the play head passed since the last call, 0 … 1,
    // and whether it touched full scale; false when it passed none of either source.
    bool TakeSourcePeaks(float peak[kSources], bool clipped[kSources]);
    // The meters' step: one frame of the views.
    static constexpr size_t kPeakStepFrames = kRate / 25;
    // Whether the speakers are mixed in, and so have a level worth showing.
    void SetMixing(bool mixing);
    bool Mixing() const;
    // Frames pushed so far.
    uint64_t Written() const;
    void Clear();

private:
    std::function<Clock::time_point()> m_now = [] { return Clock::now(); };
    mutable std::mutex m_mutex;
    std::vector<int16_t> m_ring;
    uint64_t PlayheadLocked(Clock::time_point now) const;

    uint64_t m_written = 0; // frame n is at n % kFrames in the ring
    uint64_t m_headAtPush = 0;
    Clock::time_point m_pushTime;
    struct PeakStep {
        Clock::time_point due, until; // when the play head reaches its stretch, and leaves it
        int peak;
    };
    // A second of steps, a ring per source; their end is when the last one's stretch ends.
    static constexpr size_t kPeakSteps = 32;
    struct PeakSteps {
        std::array<PeakStep, kPeakSteps> ring{};
        size_t first = 0, count = 0;
        Clock::time_point end;
    };
    PeakSteps m_peaks[kSources];
    bool m_bMixing = false;
};
