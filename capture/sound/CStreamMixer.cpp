#include "capture/sound/CStreamMixer.h"

#include <algorithm>

CStreamMixer::CStreamMixer(size_t targetFrames, size_t thresholdFrames, size_t resyncFrames, size_t capacityFrames)
    : m_target(targetFrames), m_threshold(thresholdFrames), m_resync(resyncFrames), m_capacity(capacityFrames),
      m_average(double(targetFrames))
{
}

void CStreamMixer::Reset()
{
    m_monitor.clear();
    m_head = 0;
    m_bPrimed = false;
    m_average = double(m_target);
}

void CStreamMixer::PushMonitor(const int16_t* frames, size_t count)
{
    if (!m_bMixing)
        return;
    // What was mixed goes here, once per fragment rather than per block.
    m_monitor.erase(m_monitor.begin(), m_monitor.begin() + std::ptrdiff_t(m_head));
    m_head = 0;
    m_monitor.insert(m_monitor.end(), frames, frames + count * kChannels);
    // A stalled input must not let the monitor pile up.
    const size_t fill = MonitorFill();
    if (fill > m_capacity) {
        m_dropped += int64_t(fill - m_capacity);
        Consume(fill - m_capacity);
    }
}

namespace {

int16_t Mono(const int16_t* frame) { return int16_t((int(frame[0]) + int(frame[1])) / 2); }

} // namespace

void CStreamMixer::Mix(const int16_t* input, size_t count, std::vector<int16_t>& out)
{
    if (m_bSplit) {
        // The input's mono left; the speakers' right stays silent until they are mixed in below.
        out.assign(count * kChannels, 0);
        for (size_t i = 0; i < count; ++i)
            out[i * kChannels] = Mono(input + i * kChannels);
    } else {
        out.assign(input, input + count * kChannels);
    }
    if (!m_bMixing || count == 0)
        return;

    // Mixing starts, and starts again after running dry, once the monitor holds this block and
    // the target besides; what is more than that then, or far more later (a stalled input), is
    // dropped at once.
    size_t fill = MonitorFill();
    const bool starting = !m_bPrimed && fill >= m_target + count;
    const bool far = m_bPrimed && fill > m_target + count + m_resync;
    if (starting || far) {
        const size_t excess = fill - (m_target + count);
        Consume(excess);
        if (far) {
            m_dropped += int64_t(excess);
            ++m_resyncs;
        }
        fill = m_target + count;
        m_average = double(m_target);
        m_bPrimed = true;
    }
    if (!m_bPrimed)
        return;
    if (fill < count) {
        // Dry: the input goes alone until the monitor is back at its target.
        ++m_underruns;
        m_bPrimed = false;
        return;
    }
    // What stays after this block is steered, not the fill before it: that one jumps with the
    // order the streams' fragments happen to arrive in, and with their size.
    m_average += (double(fill - count) - m_average) * std::min(1.0, double(count) / (44100.0 * kSmoothSeconds));
    // Up to one frame in 2205 is dropped or repeated (about 450 ppm, twice the worst drift of
    // real devices), at least one per block, spread evenly over the block.
    const size_t steps = std::max<size_t>(1, count / 2205);
    size_t take = count;
    if (m_average > double(m_target + m_threshold) && fill > count + steps)
        take = count + steps; // too many: drop some
    else if (m_average + double(m_threshold) < double(m_target) && count > 2 * steps)
        take = count - steps; // running dry: repeat some

    const int16_t* monitor = m_monitor.data() + m_head;
    int16_t* mixed = out.data();
    if (m_bSplit) {
        for (size_t i = 0; i < count; ++i)
            mixed[i * kChannels + 1] = Mono(monitor + (i * take / count) * kChannels);
    } else if (take == count) {
        for (size_t i = 0; i < count * kChannels; ++i)
            mixed[i] = int16_t(std::clamp(int(mixed[i]) + int(monitor[i]), -32768, 32767));
    } else {
        for (size_t i = 0; i < count; ++i) {
            const size_t src = i * take / count;
            for (size_t c = 0; c < kChannels; ++c) {
                const int sum = int(mixed[i * kChannels + c]) + int(monitor[src * kChannels + c]);
                mixed[i * kChannels + c] = int16_t(std::clamp(sum, -32768, 32767));
            }
        }
    }
    if (take > count)
        m_dropped += int64_t(take - count);
    else
        m_repeated += int64_t(count - take);
    Consume(take);
}
