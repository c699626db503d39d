#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

struct pa_stream;
struct pa_context;

// One recording stream from a source at 44.1 kHz stereo 16-bit, delivered in ~20 ms blocks on
// the connection's thread. Create, connect and destroy with the connection locked. A stream whose
// device goes away ends (failure runs) rather than moving on to another device unasked.
class CCaptureStream {
public:
    using Sink = std::function<void(const int16_t* frames, size_t count)>;
    // serverGone: the connection to the sound server itself ended, not just this device.
    using Failure = std::function<void(bool serverGone)>;

    CCaptureStream(pa_context* context, const char* name, Sink sink, Failure failure);
    CCaptureStream(const CCaptureStream&) = delete;
    CCaptureStream& operator=(const CCaptureStream&) = delete;
    ~CCaptureStream();

    bool Connect(const QString& source);
    // Frames still to be thrown away before delivery starts (the device's start-up noise).
    void SkipFirst(size_t frames) { m_skip = frames; }

private:
    static void OnRead(pa_stream* s, size_t bytes, void* userdata);
    static void OnState(pa_stream* s, void* userdata);

    pa_stream* m_stream = nullptr;
    Sink m_sink;
    Failure m_failure;
    size_t m_skip = 0;
    std::vector<int16_t> m_silence; // stands in for a hole; kept to avoid allocating per hole
    bool m_bConnected = false;
};
