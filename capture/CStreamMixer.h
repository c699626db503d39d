#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

// Mixes the sound input with the speakers' monitor. The two come from different device clocks,
// so the monitor goes through a jitter buffer held near a target fill: past a threshold one
// frame is dropped or repeated per block, which no one hears, and the delay never grows.
// Far off target (a stream starting late, or stalling), the buffer is set back to the target
// at once; when it runs dry it fills up to the target again before mixing resumes.
class CStreamMixer {
public:
    static constexpr int kChannels = 2;

    // target and threshold in frames.
    explicit CStreamMixer(size_t targetFrames = 4410, size_t thresholdFrames = 1764, size_t resyncFrames = 13230,
                          size_t capacityFrames = 88200);

    // Interleaved stereo frames of the speakers' monitor, as they arrive.
    void PushMonitor(const int16_t* frames, size_t count);
    // Mixes count input frames with as many monitor frames (summed, saturating) into out.
    // Without a monitor (mixing off) the input passes unchanged.
    void Mix(const int16_t* input, size_t count, std::vector<int16_t>& out);
    void SetMixing(bool mixing) { m_bMixing = mixing; }
    void Reset();

    size_t MonitorFill() const { return m_monitor.size() / kChannels; }
    // How many frames were dropped from or repeated into the monitor so far.
    int64_t Dropped() const { return m_dropped; }
    int64_t Repeated() const { return m_repeated; }
    int64_t Underruns() const { return m_underruns; }
    int64_t Resyncs() const { return m_resyncs; }

private:
    std::deque<int16_t> m_monitor;
    size_t m_target, m_threshold, m_resync, m_capacity;
    bool m_bMixing = true;
    bool m_bPrimed = false; // the monitor has reached its target once
    double m_average = 0;   // the fill, smoothed over about a second of blocks, so bursts do not steer
    int64_t m_dropped = 0, m_repeated = 0, m_underruns = 0, m_resyncs = 0;
};
