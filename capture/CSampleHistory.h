#pragma once
#include <cstdint>
#include <mutex>
#include <vector>

// The latest recorded frames, and the peak levels of each source before mixing, written on the
// sound thread and read by the waveform and status views.
class CSampleHistory {
public:
    static constexpr size_t kFrames = 8192;

    CSampleHistory() : m_ring(kFrames * 2, 0) {}

    void Push(const int16_t* frames, size_t count);
    // The last count frames, oldest first, interleaved stereo.
    std::vector<int16_t> Latest(size_t count) const;
    // The same into out, reusing its storage.
    void LatestInto(size_t count, std::vector<int16_t>& out) const;
    enum Source { kInput = 0, kSpeakers = 1, kSources = 2 };
    // The peak (0 … 32768) of a stretch of one source.
    void NoteSourcePeak(Source source, int peak);
    // Each source's peak since the last call, 0 … 1, and whether it touched full scale.
    void TakeSourcePeaks(float peak[kSources], bool clipped[kSources]);
    // Whether the speakers are mixed in, and so have a level worth showing.
    void SetMixing(bool mixing);
    bool Mixing() const;
    // Frames pushed so far: a view compares it with what it last showed.
    uint64_t Written() const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<int16_t> m_ring;
    size_t m_next = 0;
    uint64_t m_written = 0;
    int m_peak[kSources] = {0, 0};
    bool m_bMixing = false;
};
