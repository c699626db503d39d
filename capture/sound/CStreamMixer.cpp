#include "capture/sound/CStreamMixer.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

CStreamMixer::CStreamMixer(size_t targetFrames, size_t thresholdFrames, size_t resyncFrames, size_t capacityFrames)
    : m_target(targetFrames), m_threshold(thresholdFrames), m_resync(resyncFrames), m_capacity(capacityFrames),
      m_average(double(targetFrames))
{
}

void CStreamMixer::Reset()
{
    m_monitor.clear();
    m_head = 0;
    m_headIndex = 0;
    m_bNumbered = false;
    m_bPrimed = false;
    m_average = double(m_target);
    m_aheadNext = -1;
}

void CStreamMixer::PushMonitor(const int16_t* frames, size_t count, int64_t index)
{
    if (!m_bMixing)
        return;
    // What was mixed goes here, once per fragment rather than per block.
    m_monitor.erase(m_monitor.begin(), m_monitor.begin() + std::ptrdiff_t(m_head));
    m_head = 0;
    if (index >= 0) {
        const int64_t end = MonitorEnd();
        if (!std::exchange(m_bNumbered, true) || index < end || index - end > int64_t(m_capacity)) {
            // The first numbered frames, or numbers that start anew: held from here on.
            m_monitor.clear();
            m_headIndex = index;
        } else if (index > end) {
            m_monitor.insert(m_monitor.end(), size_t(index - end) * kChannels, 0); // a gap: silence
        }
    }
    m_monitor.insert(m_monitor.end(), frames, frames + count * kChannels);
    // A stalled input must not let the monitor pile up.
    const size_t fill = MonitorFill();
    if (fill > m_capacity) {
        m_dropped += int64_t(fill - m_capacity);
        Consume(fill - m_capacity);
    }
}

void CStreamMixer::AddMonitor(const int16_t* frames, size_t count, int64_t index)
{
    const int64_t end = MonitorEnd();
    if (!m_bMixing || !m_bNumbered || index >= end) {
        PushMonitor(frames, count, index);
        return;
    }
    const int64_t from = std::max(index, m_headIndex);
    const int64_t to = std::min(index + int64_t(count), end);
    for (int64_t k = from; k < to; ++k) {
        int16_t* held = m_monitor.data() + m_head + size_t(k - m_headIndex) * kChannels;
        const int16_t* add = frames + size_t(k - index) * kChannels;
        for (size_t c = 0; c < kChannels; ++c)
            held[c] = int16_t(std::clamp(int(held[c]) + int(add[c]), -32768, 32767));
    }
    if (index + int64_t(count) > end)
        PushMonitor(frames + size_t(end - index) * kChannels, size_t(index + int64_t(count) - end), end);
}

namespace {

int16_t Mono(const int16_t* frame) { return int16_t((int(frame[0]) + int(frame[1])) / 2); }

} // namespace

void CStreamMixer::Prepare(const int16_t* input, size_t count, std::vector<int16_t>& out) const
{
    if (m_bSplit) {
        // The input's mono left; the speakers' right stays silent until they are mixed in.
        out.assign(count * kChannels, 0);
        for (size_t i = 0; i < count; ++i)
            out[i * kChannels] = Mono(input + i * kChannels);
    } else {
        out.assign(input, input + count * kChannels);
    }
}

void CStreamMixer::Add(std::vector<int16_t>& out, size_t i, const int16_t* monitor) const
{
    int16_t* mixed = out.data() + i * kChannels;
    if (m_bSplit) {
        mixed[1] = Mono(monitor);
        return;
    }
    for (size_t c = 0; c < kChannels; ++c)
        mixed[c] = int16_t(std::clamp(int(mixed[c]) + int(monitor[c]), -32768, 32767));
}

void CStreamMixer::Hear(size_t i, int64_t k)
{
    const int64_t end = MonitorEnd();
    if (k >= m_headIndex && k < end) {
        const int16_t* monitor = m_monitor.data() + m_head + size_t(k - m_headIndex) * kChannels;
        m_heard[i * kChannels] = monitor[0];
        m_heard[i * kChannels + 1] = monitor[1];
    }
    if (!m_stage)
        return;
    const int64_t ahead = m_aheadNext + int64_t(i);
    const int16_t* later = ahead >= m_headIndex && ahead < end
                               ? m_monitor.data() + m_head + size_t(ahead - m_headIndex) * kChannels
                               : nullptr;
    m_ahead[i * kChannels] = later ? later[0] : 0;
    m_ahead[i * kChannels + 1] = later ? later[1] : 0;
}

void CStreamMixer::Anchor(int64_t first)
{
    const int64_t due = first + int64_t(m_lead);
    if (m_aheadNext < 0 || std::abs(m_aheadNext - due) > kReanchorFrames)
        m_aheadNext = due;
}

void CStreamMixer::Finish(const int16_t* input, size_t count, bool heard, std::vector<int16_t>& out)
{
    // Without the speakers' frames the run starts anew when they are back.
    m_aheadNext = heard ? m_aheadNext + int64_t(count) : -1;
    if (m_stage) {
        m_input.assign(input, input + count * kChannels);
        m_stage(m_input.data(), heard ? m_heard.data() : nullptr, heard ? m_ahead.data() : nullptr, count);
        input = m_input.data();
    }
    Prepare(input, count, out);
    if (!heard || m_bReferenceOnly)
        return;
    for (size_t i = 0; i < count; ++i)
        Add(out, i, m_heard.data() + i * kChannels);
}

void CStreamMixer::MixAt(const int16_t* input, size_t count, int64_t monitorIndex, size_t monitorCount,
                         std::vector<int16_t>& out)
{
    if (!m_bMixing || count == 0) {
        Finish(input, count, false, out);
        return;
    }
    if (monitorIndex > m_headIndex)
        Consume(size_t(std::min<int64_t>(monitorIndex - m_headIndex, int64_t(MonitorFill()))));
    const int64_t end = MonitorEnd();
    m_heard.assign(count * kChannels, 0);
    m_ahead.resize(m_stage ? count * kChannels : 0);
    Anchor(monitorIndex);
    for (size_t i = 0; i < count; ++i) {
        const int64_t k = monitorIndex + int64_t(i * monitorCount / count);
        Hear(i, k);
        if (k < m_headIndex || k >= end)
            ++m_missing;
    }
    if (monitorCount > count)
        m_dropped += int64_t(monitorCount - count);
    else
        m_repeated += int64_t(count - monitorCount);
    const int64_t used = std::min<int64_t>(monitorIndex + int64_t(monitorCount), end) - m_headIndex;
    if (used > 0)
        Consume(size_t(used));
    Finish(input, count, true, out);
}

void CStreamMixer::Mix(const int16_t* input, size_t count, std::vector<int16_t>& out)
{
    if (!m_bMixing || count == 0) {
        Finish(input, count, false, out);
        return;
    }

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
    if (!m_bPrimed) {
        Finish(input, count, false, out);
        return;
    }
    if (fill < count) {
        // Dry: the input goes alone until the monitor is back at its target.
        ++m_underruns;
        m_bPrimed = false;
        Finish(input, count, false, out);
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

    m_heard.resize(count * kChannels);
    m_ahead.resize(m_stage ? count * kChannels : 0);
    Anchor(m_headIndex);
    for (size_t i = 0; i < count; ++i)
        Hear(i, m_headIndex + int64_t(i * take / count));
    if (take > count)
        m_dropped += int64_t(take - count);
    else
        m_repeated += int64_t(count - take);
    Consume(take);
    Finish(input, count, true, out);
}
