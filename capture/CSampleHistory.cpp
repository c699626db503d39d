/*
 * Keeps the newest stereo frames in a ring, and each source's highest level until it is read. The
 * sound thread writes while the views read, so one mutex guards both sides. Clear silences the
 * ring but lets the frame count run on.
 */
#include "CSampleHistory.h"

#include <algorithm>
#include <cstdlib>

void CSampleHistory::Push(const int16_t* frames, size_t count)
{
    std::lock_guard lock(m_mutex);
    for (size_t i = 0; i < count; ++i) {
        m_ring[m_next * 2] = frames[i * 2];
        m_ring[m_next * 2 + 1] = frames[i * 2 + 1];
        m_next = (m_next + 1) % kFrames;
    }
    m_written += count;
}

uint64_t CSampleHistory::Written() const
{
    std::lock_guard lock(m_mutex);
    return m_written;
}

std::vector<int16_t> CSampleHistory::Latest(size_t count) const
{
    std::vector<int16_t> out;
    LatestInto(count, out);
    return out;
}

void CSampleHistory::LatestInto(size_t count, std::vector<int16_t>& out) const
{
    count = std::min(count, kFrames);
    // Sized before the lock is taken, so that an allocation here does not hold up Push.
    out.resize(count * 2);
    std::lock_guard lock(m_mutex);
    // With m_next at 100 and 300 frames wanted, reading starts at 7992, runs to 8191 and goes on
    // from 0 to 99.
    size_t from = (m_next + kFrames - count) % kFrames;
    for (size_t i = 0; i < count; ++i) {
        out[i * 2] = m_ring[from * 2];
        out[i * 2 + 1] = m_ring[from * 2 + 1];
        from = (from + 1) % kFrames;
    }
}

void CSampleHistory::NoteSourcePeak(Source source, int peak)
{
    std::lock_guard lock(m_mutex);
    m_peak[source] = std::max(m_peak[source], peak);
}

void CSampleHistory::TakeSourcePeaks(float peak[kSources], bool clipped[kSources])
{
    std::lock_guard lock(m_mutex);
    for (int s = 0; s < kSources; ++s) {
        peak[s] = float(m_peak[s]) / 32768.0f;
        // Tested on the integer: 32767 divided by 32768 stays just below 1.
        clipped[s] = m_peak[s] >= 32767;
        m_peak[s] = 0;
    }
}

void CSampleHistory::SetMixing(bool mixing)
{
    std::lock_guard lock(m_mutex);
    m_bMixing = mixing;
}

bool CSampleHistory::Mixing() const
{
    std::lock_guard lock(m_mutex);
    return m_bMixing;
}

void CSampleHistory::Clear()
{
    std::lock_guard lock(m_mutex);
    std::fill(m_ring.begin(), m_ring.end(), int16_t(0));
    m_peak[0] = m_peak[1] = 0;
}
