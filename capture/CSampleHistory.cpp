#include "CSampleHistory.h"

#include <algorithm>
#include <cstdlib>

void CSampleHistory::Push(const int16_t* frames, size_t count)
{
    std::lock_guard lock(m_mutex);
    for (size_t i = 0; i < count; ++i) {
        for (int c = 0; c < 2; ++c) {
            const int16_t s = frames[i * 2 + size_t(c)];
            m_ring[m_next * 2 + size_t(c)] = s;
            m_peak[c] = std::max(m_peak[c], std::abs(int(s)));
        }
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
    out.resize(count * 2);
    std::lock_guard lock(m_mutex);
    size_t from = (m_next + kFrames - count) % kFrames;
    for (size_t i = 0; i < count; ++i) {
        out[i * 2] = m_ring[from * 2];
        out[i * 2 + 1] = m_ring[from * 2 + 1];
        from = (from + 1) % kFrames;
    }
}

void CSampleHistory::TakePeaks(float& left, float& right)
{
    std::lock_guard lock(m_mutex);
    left = float(m_peak[0]) / 32768.0f;
    right = float(m_peak[1]) / 32768.0f;
    m_peak[0] = m_peak[1] = 0;
}

void CSampleHistory::Clear()
{
    std::lock_guard lock(m_mutex);
    std::fill(m_ring.begin(), m_ring.end(), int16_t(0));
    m_peak[0] = m_peak[1] = 0;
}
