#pragma once
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct pa_stream;
struct pa_context;
struct pa_operation;

// One recording stream from a source at 44.1 kHz stereo 16-bit, delivered in fragments of a
// size the owner asks for, on the connection's thread. Create, connect and destroy with the
// connection locked. A stream whose device goes away ends (failure runs) rather than moving on
// to another device unasked.
class CCaptureStream {
public:
    // index: the stream's number of the first frame, counting from 0 at the connection, over
    // skipped frames and holes too.
    using Sink = std::function<void(const int16_t* frames, size_t count, int64_t index)>;
    // serverGone: the connection to the sound server itself ended, not just this device.
    using Failure = std::function<void(bool serverGone)>;

    CCaptureStream(pa_context* context, const char* name, Sink sink, Failure failure);
    CCaptureStream(const CCaptureStream&) = delete;
    CCaptureStream& operator=(const CCaptureStream&) = delete;
    ~CCaptureStream();

    // fragmentMs: how much sound the server gathers before it hands it over. The server wakes
    // for every fragment of every client, so a larger one lets it (and us) sleep longer.
    // player: record only that sink input from the sink's monitor (none: all of the source).
    bool Connect(const QString& source, int fragmentMs, std::optional<uint32_t> player = std::nullopt);
    // Connected, and the server delivers.
    bool Ready() const;
    // The fragment size the server granted, in frames; 0 until it has answered.
    size_t FragmentFrames() const;
    // From now on the server hands over in fragments of fragmentMs: at the end of a take, what
    // is on its way comes at once instead of with the next whole fragment.
    void SetFragment(int fragmentMs);
    // The stream's number after the newest frame handed over.
    int64_t Delivered() const { return m_nIndex; }
    // Runs after each hand-over, once its frames have all gone to the sink.
    void OnDelivered(std::function<void()> delivered) { m_delivered = std::move(delivered); }
    // Runs when the server's timing shows it holds more than a fragment for the stream: it is
    // to be taken in faster.
    void OnBehind(std::function<void()> behind) { m_behind = std::move(behind); }
    // Frames still to be thrown away before delivery starts (the device's start-up noise).
    void SkipFirst(size_t frames) { m_skip = frames; }
    // What the server's timing tells of the stream.
    struct Timing {
        double start;       // when frame 0 was captured (a monitor's: played), steady-clock seconds
        double sinkLatency; // a monitor's: how long the sink holds a frame before it plays it
        bool settled;       // taken when the stream had run 2 s since connecting or stalling
        int64_t writeIndex; // the server's write index, in frames
    };
    // Asks the server for its timing; false while an answer is still due.
    bool AskTiming();
    // How many answers came, and what the last one told (none when the server could not tell).
    uint64_t TimingAnswers() const { return m_nAnswers; }
    const std::optional<Timing>& LastTiming() const { return m_last; }
    // By the last timing, the stream's number after the frames captured (a monitor's: played)
    // up to at; none without timing.
    std::optional<int64_t> FramesBy(std::chrono::steady_clock::time_point at) const;
    // The timing settles anew (after a connection, a device that stalled).
    void Unsettle();

private:
    static void OnRead(pa_stream* s, size_t bytes, void* userdata);
    static void OnState(pa_stream* s, void* userdata);
    static void OnTiming(pa_stream* s, int success, void* userdata);

    pa_stream* m_stream = nullptr;
    Sink m_sink;
    Failure m_failure;
    std::function<void()> m_delivered, m_behind;
    size_t m_skip = 0;
    std::vector<int16_t> m_silence; // stands in for a hole; kept to avoid allocating per hole
    bool m_bConnected = false;
    int64_t m_nIndex = 0; // of the next frame the server hands over
    pa_operation* m_timing = nullptr; // a timing request on its way
    std::chrono::steady_clock::time_point m_settledAt;
    uint64_t m_nAnswers = 0;
    std::optional<Timing> m_last;
};
