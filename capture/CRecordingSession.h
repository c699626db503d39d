#pragma once
#include "capture/sound/CCaptureStream.h"
#include "capture/sound/CEchoCanceller.h"
#include "capture/sound/CMonitorBus.h"
#include "capture/takes/CMp3Writer.h"
#include "capture/sound/CPlayerFollower.h"
#include "capture/sound/CSilenceSkipper.h"
#include "capture/sound/CSpeakerFollower.h"
#include "capture/sound/CStallWatch.h"
#include "capture/sound/CStreamAligner.h"
#include "capture/sound/CStreamMixer.h"

#include <QCoreApplication>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CPulseConnection;
class CSampleHistory;
class CServerEvents;

// One recording: the input stream, the speakers' monitor stream when mixing, the mixer and the
// MP3 writer. The streams deliver on the connection's thread; every call here comes from the
// user interface's thread and holds the connection's lock while it touches them.
class CRecordingSession {
    Q_DECLARE_TR_FUNCTIONS(CRecordingSession)

public:
    // fault runs on the connection's thread with the reason; the session has stopped taking audio.
    CRecordingSession(CPulseConnection& connection, CSampleHistory& history, std::function<void(QString)> fault);
    ~CRecordingSession();

    bool Start(const QString& inputSource, const QString& monitorSource, std::unique_ptr<ITakeWriter> writer,
               QString* error);
    void SetPaused(bool paused);
    // Whether a view shows the sound now: only then are the latest frames and the sources'
    // levels kept for it.
    void SetViewsShown(bool shown);
    // The fragment the server grants the input stream now, in frames (0 while it is set up).
    size_t InputFragmentFrames() const;
    // Finishes the current file and goes on into the new one.
    bool SwitchFile(std::unique_ptr<ITakeWriter> writer, QString* error);
    // Ends the streams and finishes the file; false with error set when the file could not be
    // finished, or when it got no sound (then it is gone: NothingRecorded()).
    bool Stop(QString* error);
    // The last file finished (by Stop or SwitchFile) got no sound, and was removed.
    bool NothingRecorded() const { return m_bNothingRecorded; }

    double SecondsRecorded() const { return double(m_nFrames.load()) / CMp3Writer::kSampleRate; }
    // Marks this moment of the take: as far as its own time line has come (the frames taken in,
    // pauses and skipped silence left out). None when no file is being written.
    std::optional<TakeMark> Mark(const QString& name);
    // Why the last file finished lacks its marks as chapters; empty when it has them.
    const QString& ChaptersError() const { return m_strChaptersError; }
    // Takes at most this many frames into the file, then nothing more; 0: no limit.
    void SetFrameLimit(int64_t frames);
    // Silences longer than this many frames keep only that much of themselves (0: all of it).
    // The input on the left channel, the speakers on the right, each in mono (else mixed).
    void SetSplitChannels(bool split);
    // Takes the speakers' echo out of the input, with the speakers' frames of its time as the
    // reference, and reduces its background noise; set before Start. With heard false the
    // speakers are read as the reference only, not mixed in.
    void SetEchoRemoval(bool cancelEcho, bool denoise, bool heard = true);
    // Instead of a speaker, what one application plays (a case-insensitive part of its name or
    // binary); set before Start.
    void SetSpeakerApp(const QString& app) { m_strApp = app; }
    // The sink whose monitor Start records: followed when it goes away and comes back.
    void SetSpeakerSink(const CSpeakerFollower::Sink& sink) { m_speakerSink = sink; }
    // Runs on the connection's thread with what to tell of the speakers (the application
    // awaited, speakers gone or back); empty: nothing any more.
    void OnSpeakers(std::function<void(QString)> notice) { m_speakersNotice = std::move(notice); }
    // The source the input is made from (a virtual source's master; empty: none). When it is the
    // monitor the speakers are recorded from, the input's frames carry the time the sink took
    // them, not the time it played them.
    void SetInputMaster(const QString& master) { m_strInputMaster = master; }
    void SetSilenceHold(int64_t frames);
    // Runs on the connection's thread when the take starts waiting for sound past a silence
    // (true), and when sound comes back (false).
    void OnWaiting(std::function<void(bool)> waiting) { m_waiting = std::move(waiting); }
    // Runs once on the connection's thread when the limit is reached.
    void OnLimitReached(std::function<void()> reached) { m_limitReached = std::move(reached); }
    // Runs on the connection's thread when the input has been silent (below kSilenceLevel) for
    // kSilentFrames while recording (true), and when sound comes back after that (false).
    void OnSilence(std::function<void(bool)> silence) { m_silence = std::move(silence); }
    // Runs on the connection's thread when the input stalls (true: the take goes on with
    // silence in its place) and when it comes back (false).
    void OnInputStalled(std::function<void(bool)> stalled) { m_inputStalled = std::move(stalled); }
    // −60 dBFS, and five seconds of it.
    static constexpr int kSilenceLevel = 33;
    static constexpr int64_t kSilentFrames = 5 * int64_t(CMp3Writer::kSampleRate);

    static QString DeviceStopped() { return tr("The sound device stopped delivering audio."); }
    static QString ServerGone()
    {
        return tr("The sound server went away. Start PulseAudio or PipeWire (pipewire-pulse) again to record.");
    }
    // The file being written; from the thread that starts and stops the recording.
    QString FilePath() const;
    // Why the take is not protected against a crash (its note, or a mark's, could not be written).
    QString NoteError() const;
    // The recording stopped because the file's disk is full.
    bool DiskFull() const { return m_bDiskFull; }

    // The first tenth of a second of a new stream is device start-up noise.
    static constexpr size_t kSkipFrames = 4410;
    // How much sound the server gathers before it hands it over: the views draw each fragment
    // across the frames until the next one, so the same size does while they show the sound.
    static constexpr int kFragmentMs = 250;
    static constexpr size_t FramesIn(int ms) { return size_t(ms) * CMp3Writer::kSampleRate / 1000; }
    // What the speakers' jitter buffer holds back beyond the block being mixed: a fragment, for
    // a speakers' fragment that comes just after the input's rather than just before it, and
    // 50 ms for the server's lateness.
    static constexpr size_t kMixTargetFrames = size_t(kFragmentMs + 50) * CMp3Writer::kSampleRate / 1000;
    static constexpr size_t kMixThresholdFrames = 882;
    // A second more than that and the speakers' stream has stalled and caught up, or the input has.
    static constexpr size_t kMixResyncFrames = 44100;
    // A server may hand one stream's fragments over seconds after the other's: the speakers'
    // frames wait that long for the input of their time.
    static constexpr size_t kMonitorCapacityFrames = 6 * 44100;
    // At the end of a take the streams hand over what is still on its way in fragments this
    // short, and the take waits for it this long at most.
    static constexpr int kLastFragmentMs = 20;
    static constexpr int kLastSoundWaitMs = kFragmentMs + 250;
    // The speakers' timing comes within this of their first frame, or the server cannot tell it:
    // input without timing is then mixed with the speakers as they come.
    static constexpr std::chrono::seconds kUntimedWait{3};
    // Speakers that gave nothing for this long from their start sleep (a sink with no player):
    // the input is not held for them.
    static constexpr std::chrono::milliseconds kSpeakersAsleep{500};
    // The loop answers timing rounds at once for this long after the speakers' first frame,
    // while the input awaits its place.
    static constexpr std::chrono::seconds kPlacingHurry{2};
    // Sound gathered for the encoder runs at least this long, unless the take ends.
    static constexpr size_t kEncodeFrames = 2205;

private:
    void OnInput(const int16_t* frames, size_t count, int64_t index);
    // Asks both streams for the server's timing in one round, now and then; a round whose
    // answers are both in tells the aligner the difference of their start times.
    void AskTimings();
    void TakeTimings();
    using Clock = std::chrono::steady_clock;
    // Waits, lock held, until the streams have handed over what they took in up to end, and
    // leaves the input's frames after it out; false when the input cannot tell its timing.
    bool TakeTheRest(Clock::time_point end);
    // The input's number after the frames it took in up to at, by timing the server gives now
    // (none when it cannot tell by the deadline).
    std::optional<int64_t> InputFramesBy(Clock::time_point at, Clock::time_point deadline);
    void SetFragments(int fragmentMs);
    // Hands the held input on to the take as far as the speakers' frames of its time are there
    // (force: all of it now).
    void ReleaseHeld(bool force);
    CStreamAligner::Take TakeAligned();
    // Takes input frames into the take: mixed (with the monitor's frames at, else as the
    // speakers' jitter buffer gives them), kept for the views, gathered for the encoder unless
    // they lie in a silence skipped.
    void TakeIn(const int16_t* frames, size_t count, std::optional<CStreamAligner::Placement> at = {});
    // Gathers mixed frames for the encoder, up to the set length.
    void Keep(const int16_t* frames, size_t count);
    // Encodes what waits for the encoder; false after a write error (already reported).
    bool EncodePending();
    // Finishes the writer's file (a file of no sound is removed); false with error set when not finished.
    bool FinishWriter(QString* error);
    void OnMonitor(const int16_t* frames, size_t count, int64_t index);
    // Tells the loop the sound came up to end, of the speakers or of the input: the one that
    // paces it.
    void PaceBy(bool speakers, int64_t end);
    // Records the speakers from source (player: only that stream of an application); false when
    // the server refuses.
    bool ConnectMonitor(const QString& source, std::optional<uint32_t> player);
    // A stream of the application (none: the sink's monitor) has gone; when it was the last,
    // its sound so far goes into the take, then silence until the next.
    void DropMonitor(std::optional<uint32_t> player);
    // Records the speakers from the sink to from now on (none: silence until one comes).
    void SwitchSpeakers(const std::optional<CSpeakerFollower::Sink>& to);
    void SaySpeakers(const QString& notice);
    bool Monitoring() const { return m_speakers && !m_speakers->Empty(); }
    // Follows how long the input has been silent, and says when that starts and ends.
    void WatchSilence(int peak, size_t count);
    void Fault(const QString& reason);

    CPulseConnection& m_connection;
    CSampleHistory& m_history;
    std::function<void(QString)> m_fault;
    std::function<void()> m_limitReached;
    std::function<void(bool)> m_silence;
    std::function<void(bool)> m_waiting;
    std::function<void(bool)> m_inputStalled;
    bool m_bSaidStalled = false;
    void SayStall();
    CSilenceSkipper m_skipper;
    bool m_bSaidWaiting = false;
    int64_t m_nSilentFrames = 0; // of the input, in a row
    bool m_bSaidSilent = false;
    std::unique_ptr<CCaptureStream> m_input;
    std::unique_ptr<CMonitorBus> m_speakers;
    QString m_strApp;
    std::unique_ptr<CServerEvents> m_events; // before the followers that listen to it
    std::unique_ptr<CPlayerFollower> m_follower;
    bool m_bSaidNoApp = false; // that the application plays nothing yet
    std::optional<CSpeakerFollower::Sink> m_speakerSink;
    std::unique_ptr<CSpeakerFollower> m_speakerFollower;
    std::function<void(QString)> m_speakersNotice;
    std::vector<uint32_t> m_failedPlayers; // the application's streams that failed: to be dropped
    std::unique_ptr<ITakeWriter> m_writer;
    CStreamMixer m_mixer{kMixTargetFrames, kMixThresholdFrames, kMixResyncFrames, kMonitorCapacityFrames};
    std::vector<int16_t> m_mixed;
    bool m_bCancelEcho = false, m_bDenoise = false, m_bSpeakersHeard = true;
    std::unique_ptr<CEchoCanceller> m_canceller; // works on each block where the mixer meets the speakers
    CStreamAligner m_aligner;
    CStallWatch m_stall{FramesIn(kFragmentMs), CMp3Writer::kSampleRate};
    QString m_strInputMaster;
    // Timing rounds: asked, and the answer counts that complete the one asked last.
    std::chrono::steady_clock::time_point m_timingAsked;
    bool m_bTimingDue = false;
    std::shared_ptr<void> m_placing; // the loop hurried while the input awaits its place
    uint64_t m_nInputAnswers = 0;
    std::chrono::steady_clock::time_point m_lastInput, m_lastMonitor; // when each last delivered
    // The input's numbers of its first frame after a pause, and after its last once the take ends.
    std::optional<int64_t> m_inputFrom, m_inputEnd;
    // Three fragments without input: the device stalled.
    static constexpr std::chrono::milliseconds kInputGap{kFragmentMs * 3};
    // A stream silent this long may have lost that time (a device suspended).
    static constexpr std::chrono::seconds kLostTimeGap{2};
    std::vector<int16_t> m_encode; // mixed frames gathered for the encoder, which is cheaper per sample in larger runs
    bool m_bPaused = false;
    bool m_bFaulted = false;
    bool m_bNothingRecorded = false;
    QString m_strChaptersError;
    // When the speakers' first frame came (since the take started or went on, or the speakers
    // were replaced).
    std::optional<std::chrono::steady_clock::time_point> m_monitorFrom;
    std::chrono::steady_clock::time_point m_monitorWait; // since when the speakers' first frame is awaited
    bool m_bViewsShown = false;
    bool m_bPaced = false; // the connection's loop is paced by the input, or by the speakers
    bool m_bPacedBySpeakers = false;
    std::atomic<bool> m_bDiskFull{false};
    std::atomic<int64_t> m_nFrames{0};
    int64_t m_nFrameLimit = 0;
    std::atomic<bool> m_bReachedLimit{false};
};
