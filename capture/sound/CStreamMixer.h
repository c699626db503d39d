#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Mixes the sound input with the speakers' monitor. The two come from different device clocks,
// so the monitor goes through a jitter buffer: what it holds beyond the block being mixed is
// held near a target, and past a threshold a frame in a few thousand is dropped or repeated,
// which no one hears, so the delay never grows. Far off target (a stalled stream), the buffer
// is set back to the target at once; when it runs dry it fills up to the target again before
// mixing resumes.
class CStreamMixer {
public:
    static constexpr size_t kChannels = 2;
    // How long the fill is averaged over before it steers.
    static constexpr double kSmoothSeconds = 5;

    // target and threshold in frames.
    explicit CStreamMixer(size_t targetFrames = 4410, size_t thresholdFrames = 1764, size_t resyncFrames = 13230,
                          size_t capacityFrames = 88200);

    // Interleaved stereo frames of the speakers' monitor, as they arrive; index: the stream's
    // number of the first (−1: unnumbered). A gap in the numbers is held as silence.
    void PushMonitor(const int16_t* frames, size_t count, int64_t index = -1);
    // Like PushMonitor, but frames numbered like some held already are added to them
    // (saturating): several streams' frames of one time. Frames already mixed are passed over.
    void AddMonitor(const int16_t* frames, size_t count, int64_t index);
    // Mixes count input frames with monitorCount monitor frames numbered from monitorIndex on
    // (those of the same capture time), spread evenly over the block. Frames passed over are
    // dropped; frames not held count as silence (Missing()).
    void MixAt(const int16_t* input, size_t count, int64_t monitorIndex, size_t monitorCount,
               std::vector<int16_t>& out);
    // The number after the newest monitor frame held, and that of the oldest.
    int64_t MonitorEnd() const { return m_headIndex + int64_t(MonitorFill()); }
    int64_t MonitorStart() const { return m_headIndex; }
    // Mixes count input frames with as many monitor frames (summed, saturating) into out.
    // Without a monitor (mixing off) the input passes unchanged.
    void Mix(const int16_t* input, size_t count, std::vector<int16_t>& out);
    // The input as it goes into the take without the monitor (whose frames of its time are not
    // known), which is left as it is.
    void Alone(const int16_t* input, size_t count, std::vector<int16_t>& out) { Finish(input, count, false, out); }
    // Works on each block before it is mixed: the input's frames in place, with the speakers'
    // frames of the same time (none when none are known), which it may change in place too (the
    // echo canceller, which delays both), and ahead: the speakers' frames about lead frames
    // later, as one unbroken run (silence where not held). The frames mixed in follow the
    // placing's small steps; that run does not, unless it is kReanchorFrames away: an echo
    // canceller's filter would have to learn the room anew at each step.
    using Stage = std::function<void(int16_t* input, int16_t* speakers, const int16_t* ahead, size_t count)>;
    void SetStage(Stage stage, size_t lead = 0)
    {
        m_stage = std::move(stage);
        m_lead = lead;
        m_aheadNext = -1;
    }
    static constexpr int64_t kReanchorFrames = 441;
    // The speakers' frames go to the stage only, not into the take.
    void SetReferenceOnly(bool only) { m_bReferenceOnly = only; }
    void SetMixing(bool mixing) { m_bMixing = mixing; }
    bool Mixing() const { return m_bMixing; }
    // Each source on a channel of its own, each mixed down to mono: the input left, the
    // speakers right (silent where they give nothing), for transcription and editing.
    void SetSplit(bool split) { m_bSplit = split; }
    bool Split() const { return m_bSplit; }
    void Reset();

    size_t MonitorFill() const { return (m_monitor.size() - m_head) / kChannels; }
    // How many frames were dropped from or repeated into the monitor so far.
    int64_t Dropped() const { return m_dropped; }
    int64_t Repeated() const { return m_repeated; }
    int64_t Underruns() const { return m_underruns; }
    int64_t Resyncs() const { return m_resyncs; }
    // Input frames mixed at a time whose monitor frames were not held.
    int64_t Missing() const { return m_missing; }

private:
    void Consume(size_t frames)
    {
        m_head += frames * kChannels;
        m_headIndex += int64_t(frames);
    }
    // out: the input as it goes into the take (in split mode its mono, left).
    void Prepare(const int16_t* input, size_t count, std::vector<int16_t>& out) const;
    // Adds a monitor frame to frame i of out.
    void Add(std::vector<int16_t>& out, size_t i, const int16_t* monitor) const;
    // The speakers' frames for input frame i of the block being mixed: held frame k.
    void Hear(size_t i, int64_t k);
    // The stage's run goes on from near the frame mixed first in this block.
    void Anchor(int64_t first);
    // Runs the stage and mixes the block's input with the speakers' frames gathered for it
    // (heard: some were).
    void Finish(const int16_t* input, size_t count, bool heard, std::vector<int16_t>& out);

    std::vector<int16_t> m_monitor;
    std::vector<int16_t> m_heard, m_ahead, m_input; // the block's speakers' frames and input, for the stage
    Stage m_stage;
    size_t m_lead = 0;
    int64_t m_aheadNext = -1; // the monitor frame the stage's run goes on with (−1: none yet)
    bool m_bReferenceOnly = false;
    size_t m_head = 0; // samples of m_monitor already mixed or dropped
    int64_t m_headIndex = 0; // the stream's number of the frame at m_head
    bool m_bNumbered = false; // the monitor's frames came with numbers since the last reset
    size_t m_target, m_threshold, m_resync, m_capacity;
    bool m_bMixing = true;
    bool m_bSplit = false;
    bool m_bPrimed = false; // mixing: the monitor held the target once
    double m_average = 0;   // what stays after a block, smoothed, so bursts do not steer
    int64_t m_dropped = 0, m_repeated = 0, m_underruns = 0, m_resyncs = 0, m_missing = 0;
};
