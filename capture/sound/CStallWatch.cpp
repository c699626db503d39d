#include "capture/sound/CStallWatch.h"

#include <algorithm>

void CStallWatch::Reset(Clock::time_point now)
{
    m_lastInput = now;
    m_nSince = 0;
    m_nBack = 0;
    m_aheadSince.reset();
    m_lags.clear();
    m_bStalled = false;
}

int64_t CStallWatch::Allowed(Clock::time_point now)
{
    while (!m_lags.empty() && now - m_lags.front().at > kMemory)
        m_lags.pop_front();
    int64_t lag = m_nFragment;
    for (const Lag& l : m_lags)
        lag = std::max(lag, l.frames);
    // Half a fragment beyond: the speakers' next fragment may come before the input's.
    return lag + m_nFragment / 2;
}

bool CStallWatch::Speakers(size_t frames, Clock::time_point now)
{
    m_nSince += int64_t(frames);
    if (m_bStalled)
        return true;
    const int64_t allowed = Allowed(now);
    if (m_nSince <= allowed || now - m_lastInput <= std::chrono::duration<double>(double(allowed) / m_nRate)) {
        m_aheadSince.reset();
        return false;
    }
    if (!m_aheadSince)
        m_aheadSince = now;
    m_bStalled = now - *m_aheadSince >= kWait;
    return m_bStalled;
}

void CStallWatch::Input(size_t frames, Clock::time_point now)
{
    if (m_bStalled) {
        m_nBack += int64_t(frames);
        if (m_nBack < m_nFragment / 4)
            return;
    }
    // Back after a stall, it may have come in a block longer than thought; a stall longer than
    // any block tells nothing of how it delivers.
    if (m_nSince > 0 && m_nSince <= kLongestBlock * m_nRate)
        m_lags.push_back({now, m_nSince});
    m_nSince = 0;
    m_nBack = 0;
    m_lastInput = now;
    m_aheadSince.reset();
    m_bStalled = false;
}
