#include "capture/CRecordingSession.h"

#include "capture/sound/CPulseConnection.h"
#include "capture/views/CSampleHistory.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <mutex>
#include <vector>

namespace {

// The sessions of the process. Qt ends the process with exit() when it loses the display (X11
// or Wayland), past every destructor on the stack; the exit hook finishes their files then.
struct LiveSessions {
    std::mutex mutex;
    std::vector<CRecordingSession*> list;
};

void FinishLiveSessions();

LiveSessions& Live()
{
    // Made before the hook is set, so the hook runs while it still exists.
    static LiveSessions live;
    static const bool hooked = std::atexit(FinishLiveSessions) == 0;
    (void)hooked;
    return live;
}

void FinishLiveSessions()
{
    LiveSessions& live = Live();
    const std::lock_guard guard(live.mutex);
    for (CRecordingSession* session : live.list) {
        QString ignored;
        session->Stop(&ignored);
    }
}

} // namespace

CRecordingSession::CRecordingSession(CPulseConnection& connection, CSampleHistory& history,
                                     std::function<void(QString)> fault)
    : m_connection(connection), m_history(history), m_fault(std::move(fault))
{
    LiveSessions& live = Live();
    const std::lock_guard guard(live.mutex);
    live.list.push_back(this);
}

CRecordingSession::~CRecordingSession()
{
    {
        LiveSessions& live = Live();
        const std::lock_guard guard(live.mutex);
        std::erase(live.list, this);
    }
    QString ignored;
    Stop(&ignored);
}

bool CRecordingSession::Start(const QString& inputSource, const QString& monitorSource,
                              std::unique_ptr<ITakeWriter> writer, QString* error)
{
    CPulseConnection::Lock lock(m_connection);
    m_writer = std::move(writer);
    m_encode.clear();
    // Two quiet fragments of stereo: what one wake-up may bring.
    m_encode.reserve(FramesIn(2 * kQuietFragmentMs) * 2);
    m_mixed.reserve(FramesIn(2 * kQuietFragmentMs) * 2);
    m_mixer.Reset();
    m_mixer.SetMixing(!monitorSource.isEmpty());
    m_nFrames = 0;
    m_bFaulted = false;
    m_bPaused = false;

    m_bReachedLimit = false;
    m_bInputStalled = false;
    m_nSilentFrames = 0;
    m_bSaidSilent = false;
    m_bSaidWaiting = false;
    m_skipper.Reset();
    const auto failed = [this](bool serverGone) { Fault(serverGone ? ServerGone() : DeviceStopped()); };
    m_input = std::make_unique<CCaptureStream>(
        m_connection.Context(), "skinrec input", [this](const int16_t* f, size_t n) { OnInput(f, n); }, failed);
    m_input->SkipFirst(kSkipFrames);
    // The encoder runs in the wake-up that brought the sound.
    m_input->OnDelivered([this] {
        if (m_encode.size() >= kEncodeFrames * 2)
            EncodePending();
    });
    if (!m_input->Connect(inputSource, FragmentMs())) {
        *error = tr("Cannot record from '%1'. Check the sound input and try again.").arg(inputSource);
        m_input.reset();
        return false;
    }
    if (!monitorSource.isEmpty()) {
        // Speakers that go away end the mixing, not the recording.
        m_monitor = std::make_unique<CCaptureStream>(
            m_connection.Context(), "skinrec speaker monitor", [this](const int16_t* f, size_t n) { OnMonitor(f, n); },
            [this](bool) {
                m_mixer.SetMixing(false);
                m_history.SetMixing(false);
            });
        m_monitor->SkipFirst(kSkipFrames);
        if (!m_monitor->Connect(monitorSource, FragmentMs()))
            m_monitor.reset(); // the speakers are a bonus: record the input alone
    }
    m_history.SetMixing(m_monitor != nullptr);
    return true;
}

namespace {

int Peak(const int16_t* frames, size_t count)
{
    int peak = 0;
    for (size_t i = 0; i < count * 2; ++i)
        peak = std::max(peak, std::abs(int(frames[i])));
    return peak;
}

} // namespace

void CRecordingSession::OnMonitor(const int16_t* frames, size_t count)
{
    if (m_bPaused || m_bFaulted)
        return;
    if (m_bViewsShown)
        m_history.NoteSourcePeak(CSampleHistory::kSpeakers, Peak(frames, count));
    m_mixer.PushMonitor(frames, count);
    // The take's time line stays whole while the input gives nothing: the speakers go on into
    // it, with silence for the input, and the input comes back where it is due.
    const size_t fill = m_mixer.MonitorFill();
    if (m_mixer.Mixing() && fill > kInputStalledFrames && m_writer && !m_bReachedLimit) {
        TakeSilence(fill - kMixTargetFrames - FramesIn(FragmentMs()));
        m_bInputStalled = true;
        if (m_encode.size() >= kEncodeFrames * 2)
            EncodePending();
    }
}

void CRecordingSession::OnInput(const int16_t* frames, size_t count)
{
    // Setting the streams up takes round trips that must not wait; the steady flow may.
    CPulseLoop* loop = m_connection.Loop();
    if (!std::exchange(m_bPaced, true))
        loop->SetPace(FragmentMs());
    loop->NoteInput();
    if (m_bPaused || m_bFaulted || !m_writer || m_bReachedLimit)
        return;
    // Back after a stall: silence up to the moment it comes back, so it lines up with the
    // speakers again.
    if (std::exchange(m_bInputStalled, false) && m_mixer.MonitorFill() > kMixTargetFrames + count)
        TakeSilence(m_mixer.MonitorFill() - kMixTargetFrames - count);
    TakeIn(frames, count);
}

void CRecordingSession::TakeSilence(size_t count)
{
    m_quiet.assign(count * 2, 0);
    TakeIn(m_quiet.data(), count);
}

void CRecordingSession::TakeIn(const int16_t* frames, size_t count)
{
    const int peak = Peak(frames, count);
    WatchSilence(peak, count);
    m_mixer.Mix(frames, count, m_mixed);
    // The views show what comes in, kept or not.
    if (m_bViewsShown) {
        m_history.NoteSourcePeak(CSampleHistory::kInput, peak);
        m_history.Push(m_mixed.data(), count);
    }
    m_skipper.Feed(m_mixed.data(), count, [this](const int16_t* kept, size_t n) { Keep(kept, n); });
    if (m_skipper.Waiting() != m_bSaidWaiting && m_waiting)
        m_waiting(m_bSaidWaiting = m_skipper.Waiting());
}

void CRecordingSession::Keep(const int16_t* frames, size_t count)
{
    // The set length counts what goes into the file.
    if (m_bReachedLimit)
        return;
    if (m_nFrameLimit > 0 && m_nFrames + int64_t(count) >= m_nFrameLimit) {
        count = size_t(m_nFrameLimit - m_nFrames);
        m_bReachedLimit = true;
    }
    m_encode.insert(m_encode.end(), frames, frames + count * 2);
    m_nFrames += int64_t(count);
    if (m_bReachedLimit) {
        EncodePending();
        if (m_limitReached)
            m_limitReached();
    }
}

void CRecordingSession::WatchSilence(int peak, size_t count)
{
    if (peak >= kSilenceLevel) {
        m_nSilentFrames = 0;
        if (std::exchange(m_bSaidSilent, false) && m_silence)
            m_silence(false);
        return;
    }
    m_nSilentFrames += int64_t(count);
    if (m_nSilentFrames >= kSilentFrames && !std::exchange(m_bSaidSilent, true) && m_silence)
        m_silence(true);
}

bool CRecordingSession::EncodePending()
{
    if (m_encode.empty() || !m_writer)
        return true;
    QString error;
    const bool ok = m_writer->Write(m_encode.data(), m_encode.size() / 2, &error);
    m_encode.clear();
    if (!ok) {
        m_bDiskFull = m_writer->DiskFull();
        Fault(error);
    }
    return ok;
}

void CRecordingSession::SetSilenceHold(int64_t frames)
{
    CPulseConnection::Lock lock(m_connection);
    m_skipper.SetHold(frames);
}

void CRecordingSession::SetSplitChannels(bool split)
{
    CPulseConnection::Lock lock(m_connection);
    m_mixer.SetSplit(split);
}

void CRecordingSession::SetFrameLimit(int64_t frames)
{
    CPulseConnection::Lock lock(m_connection);
    m_nFrameLimit = frames;
}

void CRecordingSession::Fault(const QString& reason)
{
    if (m_bFaulted)
        return;
    m_bFaulted = true;
    m_fault(reason);
}

void CRecordingSession::SetViewsShown(bool shown)
{
    CPulseConnection::Lock lock(m_connection);
    // What was kept before the views went away is stale: they start from what comes now.
    if (shown && !m_bViewsShown)
        m_history.Clear();
    m_bViewsShown = shown;
    for (CCaptureStream* stream : {m_input.get(), m_monitor.get()})
        if (stream)
            stream->SetFragment(FragmentMs());
    if (m_bPaced && m_connection.Loop())
        m_connection.Loop()->SetPace(FragmentMs());
}

size_t CRecordingSession::InputFragmentFrames() const
{
    CPulseConnection::Lock lock(m_connection);
    return m_input ? m_input->FragmentFrames() : 0;
}

void CRecordingSession::SetPaused(bool paused)
{
    CPulseConnection::Lock lock(m_connection);
    if (paused)
        EncodePending();
    m_bPaused = paused;
    // What the speakers played during the pause is not to be mixed in afterwards, nor a
    // silence before it counted on after it.
    if (!paused) {
        m_mixer.Reset();
        m_skipper.Reset();
    }
}

bool CRecordingSession::SwitchFile(std::unique_ptr<ITakeWriter> writer, QString* error)
{
    CPulseConnection::Lock lock(m_connection);
    EncodePending();
    const bool ok = FinishWriter(error);
    m_writer = std::move(writer);
    m_nFrames = 0;
    return ok;
}

bool CRecordingSession::Stop(QString* error)
{
    // Only this thread changes the writer. A write that waits for a pipe's reader holds the lock:
    // it gives up soon, and the take ends.
    if (m_writer)
        m_writer->Cancel();
    CPulseConnection::Lock lock(m_connection);
    m_input.reset();
    m_monitor.reset();
    if (std::exchange(m_bPaced, false) && m_connection.Loop())
        m_connection.Loop()->SetPace(0);
    EncodePending();
    const bool ok = FinishWriter(error);
    m_writer.reset();
    return ok;
}

bool CRecordingSession::FinishWriter(QString* error)
{
    m_bNothingRecorded = false;
    if (!m_writer)
        return true;
    m_bNothingRecorded = m_writer->IsOpen() && m_writer->FramesWritten() == 0;
    return m_writer->Finish(error);
}

QString CRecordingSession::FilePath() const
{
    // No lock: only this thread changes the writer, and a writer's path never changes. A write
    // that waits for a pipe's reader may hold the lock a while.
    return m_writer ? m_writer->Path() : QString();
}
