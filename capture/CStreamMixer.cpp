/*
 * Adds the speakers' sound to the input while evening out the drift between their clocks.
 * PushMonitor fills the queue and Mix takes from it, one block at a time, once the target fill has
 * been reached. Nothing here locks, so the caller must keep the two from running at once.
 */
#include "CStreamMixer.h"

#include <algorithm>

CStreamMixer::CStreamMixer(size_t targetFrames, size_t thresholdFrames, size_t resyncFrames, size_t capacityFrames)
    : m_target(targetFrames), m_threshold(thresholdFrames), m_resync(resyncFrames), m_capacity(capacityFrames),
      m_average(double(targetFrames))
{
}

// The counters and the mixing switch keep their values.
void CStreamMixer::Reset()
{
    m_monitor.clear();
    m_bPrimed = false;
    m_average = double(m_target);
}

void CStreamMixer::PushMonitor(const int16_t* frames, size_t count)
{
    if (!m_bMixing)
        return;
    m_monitor.insert(m_monitor.end(), frames, frames + count * kChannels);
    // A stalled input must not let the monitor pile up.
    const size_t cap = m_capacity * kChannels;
    // The oldest frames go first, and in whole frames, so left and right stay in their places.
    if (m_monitor.size() > cap) {
        m_dropped += int64_t((m_monitor.size() - cap) / kChannels);
        m_monitor.erase(m_monitor.begin(), m_monitor.begin() + std::ptrdiff_t(m_monitor.size() - cap));
    }
    if (MonitorFill() >= m_target)
        m_bPrimed = true;
}

void CStreamMixer::Mix(const int16_t* input, size_t count, std::vector<int16_t>& out)
{
    // The input must not lie inside out, which is overwritten here.
    out.assign(input, input + count * kChannels);
    if (!m_bMixing || !m_bPrimed || count == 0)
        return;

    size_t fill = MonitorFill();
    if (fill > m_target + m_resync) {
        const size_t excess = fill - m_target;
        m_monitor.erase(m_monitor.begin(), m_monitor.begin() + std::ptrdiff_t(excess * kChannels));
        m_dropped += int64_t(excess);
        ++m_resyncs;
        fill = m_target;
        m_average = double(m_target);
    }
    // The few frames left stay queued and count towards the next fill.
    if (fill < count) {
        // Dry: the input goes alone until the monitor is back at its target.
        ++m_underruns;
        m_bPrimed = false;
        return;
    }
    // Each block moves the average by a fiftieth of the gap: a fill 2000 frames above it raises it
    // by 40.
    m_average += (double(fill) - m_average) * 0.02;
    size_t take = count;
    if (m_average > double(m_target + m_threshold) && fill > count)
        take = count + 1; // one frame too many: drop it
    else if (m_average + double(m_threshold) < double(m_target) && count > 1)
        take = count - 1; // running dry: repeat one
    const size_t have = std::min(take, fill);

    // Map the taken frames onto the block, dropping or repeating the middle one.
    for (size_t i = 0; i < count; ++i) {
        size_t src = i;
        if (take > count && i >= count / 2)
            src = i + 1;
        else if (take < count && i > count / 2)
            src = i - 1;
        if (src >= have)
            continue; // nothing there: the input alone
        for (int c = 0; c < kChannels; ++c) {
            const int sum = int(out[i * kChannels + size_t(c)]) + int(m_monitor[src * kChannels + size_t(c)]);
            out[i * kChannels + size_t(c)] = int16_t(std::clamp(sum, -32768, 32767));
        }
    }
    if (take > count)
        ++m_dropped;
    else if (take < count)
        ++m_repeated;
    m_monitor.erase(m_monitor.begin(), m_monitor.begin() + std::ptrdiff_t(have * kChannels));
}
