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

namespace {

CSampleHistory::Clock::duration FramesTime(size_t frames)
{
    return std::chrono::duration_cast<CSampleHistory::Clock::duration>(
        std::chrono::duration<double>(double(frames) / CSampleHistory::kRate));
}

} // namespace

int CSampleHistory::Peak(const int16_t* frames, size_t count)
{
    int peak = 0;
    for (size_t i = 0; i < count * 2; ++i)
        peak = std::max(peak, std::abs(int(frames[i])));
    return peak;
}

void CSampleHistory::NoteSourcePeaks(Source source, const int16_t* frames, size_t count, Clock::time_point now)
{
    std::lock_guard lock(m_mutex);
    PeakSteps& steps = m_peaks[source];
    // Steps follow on from those still waiting, as the play head does, never more than its
    // greatest lag behind.
    const Clock::time_point start = std::clamp(steps.end, now, now + FramesTime(kMaxLagFrames));
    for (size_t from = 0; from < count; from += kPeakStepFrames) {
        const size_t n = std::min(kPeakStepFrames, count - from);
        const PeakStep step{start + FramesTime(from), start + FramesTime(from + n), Peak(frames + from * 2, n)};
        if (steps.count == kPeakSteps) {
            // Full: the newest step takes this one in.
            PeakStep& last = steps.ring[(steps.first + steps.count - 1) % kPeakSteps];
            last.peak = std::max(last.peak, step.peak);
            last.until = step.until;
        } else {
            steps.ring[(steps.first + steps.count++) % kPeakSteps] = step;
        }
    }
    steps.end = start + FramesTime(count);
}

bool CSampleHistory::TakeSourcePeaks(float peak[kSources], bool clipped[kSources])
{
    const Clock::time_point now = m_now();
    std::lock_guard lock(m_mutex);
    bool passed = false;
    for (int s = 0; s < kSources; ++s) {
        PeakSteps& steps = m_peaks[s];
        int most = 0;
        for (size_t i = 0; i < steps.count; ++i) {
            const PeakStep& step = steps.ring[(steps.first + i) % kPeakSteps];
            if (step.due <= now) {
                most = std::max(most, step.peak);
                passed = true;
            }
        }
        // A stretch the play head is still in counts for the next frame too.
        while (steps.count > 0 && steps.ring[steps.first].until <= now) {
            steps.first = (steps.first + 1) % kPeakSteps;
            --steps.count;
        }
        peak[s] = float(most) / 32768.0f;
        clipped[s] = most >= 32767;
    }
    return passed;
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
    for (PeakSteps& steps : m_peaks)
        steps = PeakSteps{};
}
