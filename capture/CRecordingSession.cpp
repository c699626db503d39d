#include "capture/CRecordingSession.h"

#include "capture/sound/CApplicationMatch.h"
#include "capture/sound/CPulseConnection.h"
#include "capture/takes/CTakeFile.h"
#include "capture/sound/CServerEvents.h"
#include "capture/views/CSampleHistory.h"

#include <algorithm>
#include <cmath>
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
    // Two fragments of stereo: what one wake-up may bring.
    m_encode.reserve(FramesIn(2 * kFragmentMs) * 2);
    m_mixed.reserve(FramesIn(2 * kFragmentMs) * 2);
    m_mixer.Reset();
    m_monitorFrom.reset();
    m_monitorWait = Clock::now();
    m_mixer.SetMixing(!monitorSource.isEmpty());
    m_mixer.SetReferenceOnly(!m_bSpeakersHeard);
    // A fresh canceller for each take: the room may not be the one of the last.
    m_canceller.reset();
    m_mixer.SetStage({});
    if (m_bCancelEcho || m_bDenoise) {
        m_canceller = std::make_unique<CEchoCanceller>(m_bCancelEcho, m_bDenoise);
        m_mixer.SetStage(
            [this](int16_t* input, int16_t* speakers, const int16_t* ahead, size_t count) {
                m_canceller->Process(input, speakers, ahead, count);
            },
            CEchoCanceller::kLeadFrames);
    }
    m_nFrames = 0;
    m_bFaulted = false;
    m_bPaused = false;

    m_bReachedLimit = false;
    m_nSilentFrames = 0;
    m_bSaidSilent = false;
    m_bSaidWaiting = false;
    m_skipper.Reset();
    m_aligner.Reset();
    m_bSaidStalled = false;
    m_stall.Reset(Clock::now());
    m_lastInput = m_lastMonitor = std::chrono::steady_clock::now();
    m_bTimingDue = false;
    m_timingAsked = {};
    m_inputEnd.reset();
    m_inputFrom.reset();
    const auto failed = [this](bool serverGone) { Fault(serverGone ? ServerGone() : DeviceStopped()); };
    m_input = std::make_unique<CCaptureStream>(
        m_connection.Context(), "skinrec input", [this](const int16_t* f, size_t n, int64_t i) { OnInput(f, n, i); }, failed);
    m_input->SkipFirst(kSkipFrames);
    if (CPulseLoop* loop = m_connection.Loop())
        m_input->OnBehind([loop] { loop->CatchUp(); });
    // The encoder runs in the wake-up that brought the sound.
    m_input->OnDelivered([this] {
        if (m_encode.size() >= kEncodeFrames * 2)
            EncodePending();
    });
    if (!m_input->Connect(inputSource, kFragmentMs)) {
        *error = tr("Cannot record from '%1'. Check the sound input and try again.").arg(inputSource);
        m_input.reset();
        return false;
    }
    m_failedPlayers.clear();
    m_events = std::make_unique<CServerEvents>(m_connection.Context());
    m_speakers = std::make_unique<CMonitorBus>(
        m_connection.Context(), m_connection.Loop(), [this](const int16_t* f, size_t n, int64_t i) { OnMonitor(f, n, i); },
        [this](std::optional<uint32_t> player, bool serverGone) {
            // Speakers that go away end the mixing, not the recording; an application's stream
            // that fails is dropped (outside its own callback), and found again if it plays on;
            // followed speakers give way to the sink that plays in their place.
            if (player) {
                m_failedPlayers.push_back(*player);
                return;
            }
            if (m_speakerFollower && !serverGone) {
                m_speakerFollower->Lost();
                return;
            }
            m_mixer.SetMixing(false);
            m_history.SetMixing(false);
        });
    m_bSaidNoApp = false;
    if (!m_strApp.isEmpty()) {
        // One application's sound: silence while it plays nothing, its streams as they come.
        m_mixer.SetMixing(true);
        m_follower = std::make_unique<CPlayerFollower>(
            m_connection.Context(), *m_events, m_connection.Loop(), m_strApp,
            [this](const QString& source, uint32_t player) {
                if (!ConnectMonitor(source, player))
                    m_follower->Forget(player);
                else if (std::exchange(m_bSaidNoApp, false))
                    SaySpeakers(QString());
            },
            [this](uint32_t player) { DropMonitor(player); });
        m_follower->OnNoneFound([this] {
            m_bSaidNoApp = true;
            SaySpeakers(CApplicationMatch::Waiting(m_strApp));
        });
        m_follower->Look();
    } else if (!monitorSource.isEmpty()) {
        ConnectMonitor(monitorSource, std::nullopt); // the speakers are a bonus: else the input alone
        if (m_speakerSink && m_speakerSink->monitor == monitorSource)
            m_speakerFollower = std::make_unique<CSpeakerFollower>(
                m_connection.Context(), *m_events, m_connection.Loop(), *m_speakerSink,
                [this](const std::optional<CSpeakerFollower::Sink>& to, const QString& notice) {
                    SwitchSpeakers(to);
                    if (!notice.isEmpty())
                        SaySpeakers(notice);
                });
    }
    m_history.SetMixing((Monitoring() || m_follower) && m_bSpeakersHeard);
    return true;
}

void CRecordingSession::SaySpeakers(const QString& notice)
{
    if (m_speakersNotice)
        m_speakersNotice(notice);
}

// The stand-in goes on where the frames of the sink gone ended, on the same line: the bus keeps
// the line's time, and places the new sink's frames by their own.
void CRecordingSession::SwitchSpeakers(const std::optional<CSpeakerFollower::Sink>& to)
{
    if (!to) {
        DropMonitor(std::nullopt);
        return;
    }
    m_speakers->Remove(std::nullopt);
    ConnectMonitor(to->monitor, std::nullopt);
}

bool CRecordingSession::ConnectMonitor(const QString& source, std::optional<uint32_t> player)
{
    // A monitor holds what was played from its first frame on: nothing of it is thrown away.
    if (!m_speakers->Add(source, kFragmentMs, player, 0))
        return false;
    m_timingAsked = {}; // a new member waits for its timing: ask at once
    return true;
}

void CRecordingSession::DropMonitor(std::optional<uint32_t> player)
{
    m_speakers->Remove(player);
    if (!m_speakers->Empty())
        return;
    if (!m_bPaused && !m_bFaulted && m_writer && !m_bReachedLimit)
        ReleaseHeld(true);
    m_speakers->Clear();
    m_mixer.Reset();
    m_monitorFrom.reset();
    m_monitorWait = Clock::now();
    m_aligner.NewMonitor();
}

// Setting the streams up takes round trips that must not wait; the steady flow may. The input
// paces the loop, the speakers while it gives nothing.
void CRecordingSession::PaceBy(bool speakers, int64_t end)
{
    CPulseLoop* loop = m_connection.Loop();
    if (!loop || speakers != (m_stall.Stalled() && Monitoring() && m_mixer.Mixing()))
        return;
    // Paced by the speakers, the take goes on as they come, and a kill then would lose what has
    // come since the last wake-up: twice as many of them keep that short.
    if (!std::exchange(m_bPaced, true) || std::exchange(m_bPacedBySpeakers, speakers) != speakers)
        loop->SetPace(speakers ? kFragmentMs / 2 : kFragmentMs);
    loop->NoteInput(end);
}

void CRecordingSession::OnMonitor(const int16_t* frames, size_t count, int64_t index)
{
    PaceBy(true, index + int64_t(count));
    const auto now = Clock::now();
    if (!m_monitorFrom)
        m_monitorFrom = now;
    // Speakers that gave nothing for a while (a sink that slept) may have lost that time.
    if (now - std::exchange(m_lastMonitor, now) > kLostTimeGap)
        m_aligner.MayHaveLostTime();
    if (m_bPaused || m_bFaulted)
        return;
    if (m_bViewsShown)
        m_history.NoteSourcePeaks(CSampleHistory::kSpeakers, frames, count);
    m_mixer.AddMonitor(frames, count, index);
    TakeTimings();
    ReleaseHeld(false);
    // The take's time line stays whole while the input gives nothing: the speakers go on into
    // it as they come, with silence for the input, and the input comes back where it is due.
    if (m_stall.Speakers(count, Clock::now()) && m_mixer.Mixing() && !m_aligner.Holding() && m_writer
        && !m_bReachedLimit) {
        const int64_t from = m_aligner.Next() >= 0 ? m_aligner.Next() : m_mixer.MonitorStart();
        if (m_mixer.MonitorEnd() > from)
            m_aligner.TakeSilence(size_t(m_mixer.MonitorEnd() - from), TakeAligned(), from);
    }
    SayStall();
    if (m_encode.size() >= kEncodeFrames * 2)
        EncodePending();
}

CStreamAligner::Take CRecordingSession::TakeAligned()
{
    return [this](const int16_t* frames, size_t count, std::optional<CStreamAligner::Placement> at) {
        TakeIn(frames, count, at);
    };
}

// Once a second, and four times a second while the streams settle: each answer is a round trip
// the server makes. A round not answered within three seconds is given up. Until the input has
// its place the rounds come ten times a second, and once the speakers deliver they are answered
// at once, so that the input held for the speakers' frames of its time (the sink's first sound)
// gets its place within the hold.
void CRecordingSession::AskTimings()
{
    if (!Monitoring() || !m_mixer.Mixing())
        return;
    const auto now = std::chrono::steady_clock::now();
    const bool settled = m_input->LastTiming() && m_input->LastTiming()->settled && m_speakers->Settled();
    const bool placing = !m_aligner.Followed() && m_monitorFrom && now - *m_monitorFrom < kPlacingHurry;
    if (!placing)
        m_placing.reset();
    if (now - m_timingAsked < (m_bTimingDue ? std::chrono::seconds(3)
                               : !m_aligner.Followed() ? std::chrono::milliseconds(100)
                               : settled    ? std::chrono::seconds(1)
                                            : std::chrono::milliseconds(250)))
        return;
    if (placing && !m_placing && m_connection.Loop())
        m_placing = m_connection.Loop()->Hurry();
    m_timingAsked = now;
    m_nInputAnswers = m_input->TimingAnswers() + (m_input->AskTiming() ? 1 : 0);
    m_speakers->AskTiming();
    m_bTimingDue = true;
}

void CRecordingSession::TakeTimings()
{
    if (!m_bTimingDue || !Monitoring() || m_input->TimingAnswers() < m_nInputAnswers || !m_speakers->Answered())
        return;
    m_bTimingDue = false;
    const auto& input = m_input->LastTiming();
    const auto monitor = m_speakers->NoteRound();
    if (!input || !monitor)
        return;
    // A source made from the speakers' monitor took its frames when the sink did: they play
    // the sink's latency later, as the monitor's own frames do.
    const bool fed = !m_strInputMaster.isEmpty() && m_strInputMaster == m_speakers->Source();
    m_aligner.NoteStarts(input->start + (fed ? monitor->sinkLatency : 0.0), monitor->start,
                         input->settled && monitor->settled);
}

void CRecordingSession::ReleaseHeld(bool force)
{
    // Without the speakers there is nothing to wait for; nor before their first frame once they
    // have given none for a while (a sink that sleeps); nor while the input stalls (what it
    // gives now and then goes where the silence in its place has got to); nor for speakers that
    // have gone quiet.
    const bool mixing = Monitoring() && m_mixer.Mixing();
    const bool asleep = !m_monitorFrom && Clock::now() - m_monitorWait > kSpeakersAsleep;
    // The echo canceller's reference runs ahead of the input: the input waits for it too.
    int64_t end = mixing ? m_speakers->End(INT64_MAX) : 0;
    if (m_canceller && m_canceller->CancelsEcho() && end != INT64_MIN && end != INT64_MAX)
        end -= int64_t(CEchoCanceller::kLeadFrames);
    m_aligner.Release(end, force || !mixing || m_stall.Stalled() || asleep, TakeAligned());
    // Input that the speakers' next fragment lets go is taken in when it comes: a kill would
    // otherwise lose it with the input's next fragment.
    if (CPulseLoop* loop = m_connection.Loop())
        loop->Await(m_aligner.Wanted() > 0 && m_aligner.Wanted() <= int64_t(FramesIn(kFragmentMs)));
}

void CRecordingSession::OnInput(const int16_t* frames, size_t count, int64_t index)
{
    PaceBy(false, index + int64_t(count));
    // A pipe's reader that goes while nothing is written (paused, skipping silence) ends the take too.
    if (!m_bFaulted && m_writer && m_writer->OutputClosed())
        Fault(CTakeFile::OutputClosedMessage());
    if (m_bPaused || m_bFaulted || !m_writer || m_bReachedLimit)
        return;
    if (m_inputEnd) {
        if (index >= *m_inputEnd)
            return;
        count = std::min(count, size_t(*m_inputEnd - index));
    }
    if (m_inputFrom && index < *m_inputFrom) {
        const auto early = size_t(*m_inputFrom - index);
        if (early >= count)
            return;
        frames += early * 2;
        count -= early;
        index = *m_inputFrom;
    }
    if (!m_failedPlayers.empty() && m_follower) {
        for (const uint32_t player : std::exchange(m_failedPlayers, {})) {
            DropMonitor(player);
            m_follower->Forget(player);
        }
        m_follower->Look();
    }
    if (!Monitoring() || !m_mixer.Mixing()) {
        // The server's timing now and then tells whether it holds more than the loop took.
        const auto now = Clock::now();
        if (now - m_timingAsked > std::chrono::seconds(1)) {
            m_timingAsked = now;
            m_input->AskTiming();
        }
        TakeIn(frames, count);
        return;
    }
    // An input that gave nothing for a while may have lost that time (a suspended device), or
    // the process could not run: the server's timing tells which, soon. Rounds far from the
    // earlier ones start the input's anew.
    const auto now = std::chrono::steady_clock::now();
    const bool stalled = m_stall.Stalled();
    m_stall.Input(count, now);
    SayStall();
    const auto gap = now - std::exchange(m_lastInput, now);
    if (gap > kInputGap) {
        m_input->Unsettle();
        m_bTimingDue = false;
        m_timingAsked = {};
    }
    // A gap as long as a source in blocks may leave is no lost time.
    if (stalled || gap > kLostTimeGap)
        m_aligner.MayHaveLostTime();
    // The input waits for the speakers' frames of the same time.
    m_aligner.Hold(frames, count, index);
    TakeTimings();
    AskTimings();
    ReleaseHeld(false);
}

void CRecordingSession::TakeIn(const int16_t* frames, size_t count, std::optional<CStreamAligner::Placement> at)
{
    const int peak = CSampleHistory::Peak(frames, count);
    WatchSilence(peak, count);
    // Untimed while the speakers' timing may still come: the input goes alone, and the speakers'
    // frames wait for their place. Untimed for long, the speakers are mixed as they come.
    const auto now = Clock::now();
    if (at)
        m_mixer.MixAt(frames, count, at->first, at->count, m_mixed);
    else if (m_mixer.Mixing() && (!m_monitorFrom || now - *m_monitorFrom < kUntimedWait))
        m_mixer.Alone(frames, count, m_mixed);
    else
        m_mixer.Mix(frames, count, m_mixed);
    // The views show what comes in, kept or not.
    if (m_bViewsShown) {
        m_history.NoteSourcePeaks(CSampleHistory::kInput, frames, count);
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

void CRecordingSession::SetEchoRemoval(bool cancelEcho, bool denoise, bool heard)
{
    CPulseConnection::Lock lock(m_connection);
    m_bCancelEcho = cancelEcho;
    m_bDenoise = denoise;
    m_bSpeakersHeard = heard;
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
}

size_t CRecordingSession::InputFragmentFrames() const
{
    CPulseConnection::Lock lock(m_connection);
    return m_input ? m_input->FragmentFrames() : 0;
}

void CRecordingSession::SetPaused(bool paused)
{
    const auto now = Clock::now();
    CPulseConnection::Lock lock(m_connection);
    if (paused && !m_bPaused) {
        if (!m_bFaulted && m_writer && !m_bReachedLimit) {
            // Paused, the streams sleep a whole fragment at a time again.
            if (TakeTheRest(now))
                SetFragments(kFragmentMs);
            ReleaseHeld(true);
        }
        EncodePending();
    }
    // The first fragment after a pause begins with sound from before the take went on. A
    // timing that is off (a device stalled meanwhile) leaves out no more than a fragment.
    if (!paused && m_bPaused) {
        m_inputEnd.reset();
        m_inputFrom = InputFramesBy(now, now + std::chrono::milliseconds(100));
        if (m_inputFrom)
            m_inputFrom = std::min(*m_inputFrom, m_input->Delivered() + int64_t(FramesIn(kFragmentMs + 100)));
    }
    m_bPaused = paused;
    // What the speakers played during the pause is not to be mixed in afterwards, nor a
    // silence before it counted on after it.
    if (!paused) {
        m_mixer.Reset();
        m_monitorFrom.reset();
        m_monitorWait = Clock::now();
        m_skipper.Reset();
        m_aligner.Restart();
        m_stall.Reset(Clock::now());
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
    const auto end = std::chrono::steady_clock::now();
    if (m_writer)
        m_writer->Cancel();
    CPulseConnection::Lock lock(m_connection);
    if (!m_bPaused && !m_bFaulted && m_writer && !m_bReachedLimit) {
        TakeTheRest(end);
        ReleaseHeld(true);
    }
    m_follower.reset();
    m_speakerFollower.reset();
    m_events.reset();
    m_placing.reset();
    m_input.reset();
    m_speakers.reset();
    m_bPacedBySpeakers = false;
    if (std::exchange(m_bPaced, false) && m_connection.Loop())
        m_connection.Loop()->SetPace(0);
    EncodePending();
    const bool ok = FinishWriter(error);
    m_writer.reset();
    return ok;
}

std::optional<int64_t> CRecordingSession::InputFramesBy(Clock::time_point at, Clock::time_point deadline)
{
    CPulseLoop* loop = m_connection.Loop();
    if (!loop || !m_input || !m_input->Ready())
        return std::nullopt;
    const auto hurry = loop->Hurry();
    const uint64_t answers = m_input->TimingAnswers();
    m_input->AskTiming(); // or the one on its way, asked before, answers
    while (m_input->TimingAnswers() == answers && !m_bFaulted && Clock::now() < deadline)
        loop->WaitFor(5);
    if (m_input->TimingAnswers() == answers)
        return std::nullopt;
    return m_input->FramesBy(at);
}

void CRecordingSession::SetFragments(int fragmentMs)
{
    m_input->SetFragment(fragmentMs);
    if (m_speakers)
        m_speakers->SetFragments(fragmentMs);
}

// Up to a fragment of what came in before the end is still with the server. Fresh timing tells
// how far each stream has to come (a device that stalled on the way has moved its frames in
// time); the streams then hand over in short fragments, and the input's frames after the end
// are left out. A stream that cannot tell its timing is not waited for.
bool CRecordingSession::TakeTheRest(Clock::time_point end)
{
    const auto deadline = end + std::chrono::milliseconds(kLastSoundWaitMs);
    m_inputEnd = InputFramesBy(end, deadline);
    if (!m_inputEnd)
        return false;
    const auto hurry = m_connection.Loop()->Hurry();
    SetFragments(kLastFragmentMs);
    while (!m_bFaulted && Clock::now() < deadline) {
        if (m_input->Delivered() >= *m_inputEnd && (!m_speakers || m_speakers->DeliveredBy(end)))
            break;
        m_connection.Loop()->WaitFor(5);
    }
    return true;
}

bool CRecordingSession::FinishWriter(QString* error)
{
    m_bNothingRecorded = false;
    m_strChaptersError.clear();
    if (!m_writer)
        return true;
    m_bNothingRecorded = m_writer->IsOpen() && m_writer->FramesWritten() == 0;
    const bool ok = m_writer->Finish(error);
    m_strChaptersError = m_writer->ChaptersError();
    return ok;
}

void CRecordingSession::SayStall()
{
    if (m_stall.Stalled() != m_bSaidStalled && m_inputStalled)
        m_inputStalled(m_bSaidStalled = m_stall.Stalled());
}

std::optional<TakeMark> CRecordingSession::Mark(const QString& name)
{
    CPulseConnection::Lock lock(m_connection);
    if (!m_writer || !m_writer->IsOpen())
        return std::nullopt;
    return m_writer->AddMark(m_nFrames, name);
}

QString CRecordingSession::NoteError() const
{
    CPulseConnection::Lock lock(m_connection);
    return m_writer ? m_writer->NoteError() : QString();
}

QString CRecordingSession::FilePath() const
{
    // No lock: only this thread changes the writer, and a writer's path never changes. A write
    // that waits for a pipe's reader may hold the lock a while.
    return m_writer ? m_writer->Path() : QString();
}
