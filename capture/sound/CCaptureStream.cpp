#include "capture/sound/CCaptureStream.h"

#include <pulse/pulseaudio.h>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr pa_sample_spec kSpec = {PA_SAMPLE_S16LE, 44100, 2};
constexpr size_t kFrameBytes = 4;

pa_buffer_attr Fragment(int fragmentMs)
{
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(-1);
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(pa_usec_to_bytes(pa_usec_t(fragmentMs) * PA_USEC_PER_MSEC, &kSpec));
    return attr;
}

} // namespace

CCaptureStream::CCaptureStream(pa_context* context, const char* name, Sink sink, Failure failure)
    : m_sink(std::move(sink)), m_failure(std::move(failure))
{
    pa_channel_map map;
    pa_channel_map_init_stereo(&map);
    m_stream = pa_stream_new(context, name, &kSpec, &map);
    if (m_stream) {
        pa_stream_set_read_callback(m_stream, OnRead, this);
        pa_stream_set_state_callback(m_stream, OnState, this);
    }
}

CCaptureStream::~CCaptureStream()
{
    if (m_timing) {
        pa_operation_cancel(m_timing);
        pa_operation_unref(m_timing);
    }
    if (!m_stream)
        return;
    pa_stream_set_read_callback(m_stream, nullptr, nullptr);
    pa_stream_set_state_callback(m_stream, nullptr, nullptr);
    if (m_bConnected)
        pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
}


// Without ADJUST_LATENCY the server hands a fragment over only when its own (often seconds
// long) source buffer is due; with it, the source runs at the fragment's latency.
bool CCaptureStream::Connect(const QString& source, int fragmentMs, std::optional<uint32_t> player)
{
    if (!m_stream)
        return false;
    // The server ends the stream when the player goes; DONT_MOVE keeps it from being moved to
    // another source then.
    if (player && pa_stream_set_monitor_stream(m_stream, *player) < 0)
        return false;
    const pa_buffer_attr attr = Fragment(fragmentMs);
    const QByteArray name = source.toUtf8();
    Unsettle();
    m_bConnected = pa_stream_connect_record(m_stream, name.isEmpty() ? nullptr : name.constData(), &attr,
                                            pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE))
                   == 0;
    return m_bConnected;
}

bool CCaptureStream::Ready() const { return m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY; }

size_t CCaptureStream::FragmentFrames() const
{
    if (!Ready())
        return 0;
    const pa_buffer_attr* attr = pa_stream_get_buffer_attr(m_stream);
    return attr ? attr->fragsize / kFrameBytes : 0;
}

void CCaptureStream::SetFragment(int fragmentMs)
{
    if (!Ready())
        return;
    const pa_buffer_attr attr = Fragment(fragmentMs);
    if (pa_operation* op = pa_stream_set_buffer_attr(m_stream, &attr, nullptr, nullptr))
        pa_operation_unref(op);
}

std::optional<int64_t> CCaptureStream::FramesBy(std::chrono::steady_clock::time_point at) const
{
    if (!m_last)
        return std::nullopt;
    const double seconds = std::chrono::duration<double>(at.time_since_epoch()).count();
    return int64_t(std::ceil((seconds - m_last->start) * kSpec.rate));
}

// The readable size comes with the call: each libpulse call costs a system call (its fork
// check), so take what is there with one peek and one drop per fragment and ask nothing more.
void CCaptureStream::OnRead(pa_stream* s, size_t readable, void* userdata)
{
    auto* self = static_cast<CCaptureStream*>(userdata);
    const void* data = nullptr;
    size_t bytes = 0;
    while (readable > 0 && pa_stream_peek(s, &data, &bytes) == 0 && bytes > 0) {
        readable -= std::min(readable, bytes);
        const size_t frames = bytes / kFrameBytes;
        const int16_t* samples = static_cast<const int16_t*>(data);
        if (!data) {
            // A hole in the stream: keep time with silence.
            self->m_silence.assign(frames * 2, 0);
            samples = self->m_silence.data();
        }
        const int64_t first = self->m_nIndex;
        self->m_nIndex += int64_t(frames);
        size_t skip = std::min(self->m_skip, frames);
        self->m_skip -= skip;
        if (frames > skip)
            self->m_sink(samples + skip * 2, frames - skip, first + int64_t(skip));
        pa_stream_drop(s);
    }
    if (self->m_delivered)
        self->m_delivered();
}

void CCaptureStream::Unsettle() { m_settledAt = std::chrono::steady_clock::now() + std::chrono::seconds(2); }

bool CCaptureStream::AskTiming()
{
    if (m_timing || !Ready())
        return false;
    m_timing = pa_stream_update_timing_info(m_stream, OnTiming, this);
    return m_timing != nullptr;
}

void CCaptureStream::OnTiming(pa_stream* s, int success, void* userdata)
{
    using namespace std::chrono;
    auto* self = static_cast<CCaptureStream*>(userdata);
    pa_operation_unref(std::exchange(self->m_timing, nullptr));
    ++self->m_nAnswers;
    self->m_last.reset();
    const pa_timing_info* info = success ? pa_stream_get_timing_info(s) : nullptr;
    if (!info || info->write_index_corrupt || info->read_index_corrupt)
        return;
    // The server's timestamp is the wall clock's; the steady clock does not jump.
    const double wall = duration<double>(system_clock::now().time_since_epoch()).count();
    const double steady = duration<double>(steady_clock::now().time_since_epoch()).count();
    const double stamp = double(info->timestamp.tv_sec) + double(info->timestamp.tv_usec) / 1e6 - wall + steady;
    // The frame at the server's write index was captured source_usec before the stamp (and, for
    // a monitor, played sink_usec after it was written); ours are numbered from the read index.
    const double ourIndex = double(info->write_index) / kFrameBytes + double(self->m_nIndex)
                            - double(info->read_index) / kFrameBytes;
    // Before its first frame (a sink that sleeps) the stream's frame 0 has no time yet.
    if (ourIndex <= 0)
        return;
    const double sink = double(info->sink_usec) / 1e6;
    const int64_t held = (info->write_index - info->read_index) / int64_t(kFrameBytes);
    if (self->m_behind && held >= int64_t(self->FragmentFrames()) && held > 0)
        self->m_behind();
    self->m_last = Timing{stamp - ourIndex / kSpec.rate - double(info->source_usec) / 1e6 + sink, sink,
                          steady_clock::now() >= self->m_settledAt, info->write_index / int64_t(kFrameBytes)};
}

void CCaptureStream::OnState(pa_stream* s, void* userdata)
{
    auto* self = static_cast<CCaptureStream*>(userdata);
    const pa_stream_state_t state = pa_stream_get_state(s);
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
        pa_context* context = pa_stream_get_context(s);
        self->m_failure(!context || pa_context_get_state(context) != PA_CONTEXT_READY);
    }
}
