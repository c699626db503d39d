#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

struct pa_stream;
struct pa_context;

// One recording stream from a source at 44.1 kHz stereo 16-bit, delivered in fragments of a
// size the owner asks for, on the connection's thread. Create, connect and destroy with the
// connection locked. A stream whose device goes away ends (failure runs) rather than moving on
// to another device unasked.
class CCaptureStream {
public:
    using Sink = std::function<void(const int16_t* frames, size_t count)>;
    // serverGone: the connection to the sound server itself ended, not just this device.
    using Failure = std::function<void(bool serverGone)>;

    CCaptureStream(pa_context* context, const char* name, Sink sink, Failure failure);
    CCaptureStream(const CCaptureStream&) = delete;
    CCaptureStream& operator=(const CCaptureStream&) = delete;
    ~CCaptureStream();

    // fragmentMs: how much sound the server gathers before it hands it over. The server wakes
    // for every fragment of every client, so a larger one lets it (and us) sleep longer.
    bool Connect(const QString& source, int fragmentMs);
    // Asks for another fragment size while recording; the sound goes on without a gap.
    void SetFragment(int fragmentMs);
    // The fragment size the server granted, in frames; 0 until it has answered.
    size_t FragmentFrames() const;
    // Runs after each hand-over, once its frames have all gone to the sink.
    void OnDelivered(std::function<void()> delivered) { m_delivered = std::move(delivered); }
    // Frames still to be thrown away before delivery starts (the device's start-up noise).
    void SkipFirst(size_t frames) { m_skip = frames; }

private:
    static void OnRead(pa_stream* s, size_t bytes, void* userdata);
    static void OnState(pa_stream* s, void* userdata);

    pa_stream* m_stream = nullptr;
    Sink m_sink;
    Failure m_failure;
    std::function<void()> m_delivered;
    size_t m_skip = 0;
    int m_nFragmentMs = 0; // wanted
    int m_nAskedMs = 0;    // asked of the server
    std::vector<int16_t> m_silence; // stands in for a hole; kept to avoid allocating per hole
    bool m_bConnected = false;
};
