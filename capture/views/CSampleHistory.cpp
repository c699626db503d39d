#include "capture/views/CSampleHistory.h"

#include <algorithm>
#include <cstdlib>

void CSampleHistory::Push(const int16_t* frames, size_t count, Clock::time_point now)
{
    std::lock_guard lock(m_mutex);
    m_headAtPush = PlayheadLocked(now);
    m_pushTime = now;
    for (size_t i = 0; i < count; ++i) {
        const size_t at = size_t((m_written + i) % kFrames);
        m_ring[at * 2] = frames[i * 2];
        m_ring[at * 2 + 1] = frames[i * 2 + 1];
    }
    m_written += count;
}

uint64_t CSampleHistory::PlayheadLocked(Clock::time_point now) const
{
    const double since = std::chrono::duration<double>(now - m_pushTime).count();
    uint64_t head = std::min(m_written, m_headAtPush + uint64_t(std::max(0.0, since) * kRate));
    if (m_written - head > kMaxLagFrames)
        head = m_written - kMaxLagFrames;
    return head;
}

uint64_t CSampleHistory::PlayheadAt(Clock::time_point now) const
{
    std::lock_guard lock(m_mutex);
    return PlayheadLocked(now);
}

uint64_t CSampleHistory::Written() const
{
    std::lock_guard lock(m_mutex);
    return m_written;
}

void CSampleHistory::LatestInto(size_t count, std::vector<int16_t>& out) const
{
    const Clock::time_point now = m_now();
    std::lock_guard lock(m_mutex);
    const uint64_t head = PlayheadLocked(now);
    count = std::min(count, kFrames - size_t(m_written - head));
    out.resize(count * 2);
    // Before the first frames the ring holds silence, which is what the view should show.
    uint64_t from = head + kFrames - count;
    for (size_t i = 0; i < count; ++i, ++from) {
        const size_t at = size_t(from % kFrames);
        out[i * 2] = m_ring[at * 2];
        out[i * 2 + 1] = m_ring[at * 2 + 1];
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
