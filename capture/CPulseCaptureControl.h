#pragma once
#include "capture/takes/CMp3Writer.h"
#include "capture/sound/CPulseConnection.h"
#include "capture/views/CSampleHistory.h"
#include "capture/takes/ITakeWriter.h"
#include "capture/takes/CTakeMarks.h"
#include "capture/IDispatchControl.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>

class CRecordingSession;
class CStatusView;
class CWaveformView;

// The capture control: records a sound input, mixed with what the speakers play, to MP3 through
// the sound server, and draws the live waveform. Reached only through its dispatch interface.
class CPulseCaptureControl final : public QObject, public IDispatchControl {
    Q_OBJECT
public:
    CPulseCaptureControl();
    ~CPulseCaptureControl() override;

    CVariant Invoke(DISPID id, DispatchKind kind, const std::vector<CVariant>& args) override;
    void AttachWindow(QWidget* window) override;

    // Positions 0… of the three lists: what the desktop uses now comes first.
    static std::vector<CPulseConnection::Device> OrderDevices(std::vector<CPulseConnection::Device> devices,
                                                              const QString& defaultName);
    static std::vector<CPulseConnection::Port> OrderPorts(const CPulseConnection::Device& device);

    // For tests and the command-line recorder.
    CStatusView* StatusView() const { return m_status; }
    const CSampleHistory& History() const { return m_history; }
    CWaveformView* WaveformView() const { return m_wave.get(); }
    bool IsRecording() const { return m_session != nullptr; }
    // The fragment the server grants the input now, in frames; 0 when not recording.
    size_t FragmentFrames() const;
    // How much of the take is in its file now; 0 when not recording.
    double SecondsRecorded() const;
    bool IsPaused() const { return m_bPaused; }
    // Shows faults in message boxes (on by default); the command-line recorder prints them instead.
    void SetShowMessages(bool show) { m_bShowMessages = show; }
    bool ShowsMessages() const { return m_bShowMessages; }
    // A word in the status of what happened outside a take (takes recovered at start-up), shown
    // until the next take starts.
    void SetInfo(const QString& info);
    // The skin's accent colour, for the status view's meters.
    void SetStatusAccent(const QColor& accent);
    const QString& LastError() const { return m_strLastError; }
    // Recordings started from now on take exactly this many seconds of audio, then nothing more.
    void SetTimeLimit(double seconds) { m_nFrameLimit = Frames(seconds); }
    // Takes started from now on keep at most this many seconds of a silence, then wait for
    // sound (0: they keep all of it).
    void SetSkipSilence(double seconds) { m_nSilenceHold = Frames(seconds); }
    // Takes started from now on put the input on the left channel and the speakers on the
    // right, each in mono, rather than mixing them.
    void SetSplitChannels(bool split) { m_bSplitChannels = split; }
    // Takes the speakers' echo out of the input (the speakers are read for it even when not
    // mixed in), and reduces the input's background noise; for the takes that start after.
    void SetEchoRemoval(bool cancelEcho, bool denoise)
    {
        m_bCancelEcho = cancelEcho;
        m_bDenoise = denoise;
    }
    // Mix what one application plays instead of a speaker (empty: the speaker).
    void SetSpeakerApp(const QString& app) { m_strSpeakerApp = app; }
    // A take waits for sound past a silence now.
    bool IsWaitingForSound() const { return m_bWaiting; }
    // Marks this moment of the take being recorded (an empty name: "Mark N"): the mark as kept,
    // said in the status and by marked(). None when no take runs, with why set.
    std::optional<TakeMark> Mark(const QString& name, QString* why);
    // The marks of the take being recorded, or of the last one.
    const CTakeMarks& Marks() const { return m_marks; }
    // Takes started from now on leave an Audacity label file of their marks beside them.
    void SetWriteLabels(bool labels) { m_bWriteLabels = labels; }
    // Takes started from now on are marked by the recorder itself where something happened:
    // the input lost and back, the speakers gone, a silence skipped.
    void SetAutoMarks(bool on) { m_bAutoMarks = on; }
    static QString InputLostMark() { return tr("Input lost"); }
    static QString InputBackMark() { return tr("Input back"); }
    static QString SpeakersGoneMark() { return tr("Speakers went away"); }
    static QString SilenceSkippedMark(double seconds);
    // True when a sound server answers; otherwise why not.
    bool ServerReachable(QString* why);

signals:
    // Recording, paused or stopped: the state changed (by a call or by a fault).
    void stateChanged();
    // A recording ended by itself (device gone, server gone, disk full): the reason.
    void faulted(const QString& reason);
    // A recording with a time limit has taken in all of its audio.
    void timeLimitReached();
    // The input has delivered silence for five seconds (true), or sound again (false); device is
    // its description, as the device list shows it.
    void silenceChanged(bool silent, const QString& device);
    // The disk of the file being recorded has room for less than a minute more (once a take).
    void lowSpace(const QString& message);
    // A take ended before any sound reached its file: the file is gone, and LastError says so.
    void nothingRecorded(const QString& path);
    // The take being recorded has no note in the journal: a crash would leave it unmended.
    void unprotected(const QString& message);
    // What the take records as the speakers changed, or waits to (the application named plays
    // nothing yet, the speakers went away or came back): what the status says of it.
    void speakersChanged(const QString& message);
    // A mark was made: what to say of it ("Marked 12:34").
    void marked(const QString& message);
    // The marks did not reach the finished file (or its label file): why.
    void marksNotWritten(const QString& message);

public:
    // The three lists in their order, with the server's names (the command line takes them).
    std::vector<CPulseConnection::Device> Speakers();
    std::vector<CPulseConnection::Device> AudioDevices();
    // The applications playing now, each once (by application name and binary).
    std::vector<CPulseConnection::Player> Applications();
    // Those a name given for SetSpeakerApp means now (CApplicationMatch); a take refuses several.
    std::vector<CPulseConnection::Player> ApplicationsNamed(const QString& name);
    // Ports of the audio device at index (−1: the default), in list order; a device without ports has one, "Default".
    std::vector<CPulseConnection::Port> InputPins(int deviceIndex);

private:
    // Whole frames for a length; any length above 0 is at least one, never "no limit".
    static int64_t Frames(double seconds)
    {
        return seconds > 0 ? std::max<int64_t>(1, std::llround(seconds * CMp3Writer::kSampleRate)) : 0;
    }
    bool Connected();

    bool Start();
    // The format OutputFormat names; throws for a value that names none.
    TakeFormat OutputTakeFormat() const;
    // A writer of the output format, its file open; throws when it cannot be.
    std::unique_ptr<ITakeWriter> OpenWriter();
    void Pause();
    void Stop();
    // Ends the recording and finishes its file; false with error set when the file could not be finished.
    bool EndSession(QString* error);
    void OnFault(const QString& reason);
    void OnSilence(bool silent);
    void OnWaiting(bool waiting);
    void OnSpeakers(const QString& notice);
    // Says once a file when its disk has room for less than a minute more of the take.
    void CheckSpace();
    // The disk is looked at this long after a file starts, then every kSpaceLookMs; the take's
    // rate is told from at least kRateSeconds of it after the first look.
    static constexpr int kFirstSpaceLookMs = 1500, kSpaceLookMs = 3000;
    static constexpr double kRateSeconds = 1;
    void ShowNotice();
    void ShowError(const QString& message);
    // Shows in the status, and signals, why the take is not protected against a crash (when it
    // is not); shows the notice either way.
    void SayUnprotected(const QString& message);
    // Says in the status that path got no sound (and so is no file), without a message box.
    void SayNothingRecorded(const QString& message, const QString& path);
    void RestorePort();
    void UpdateStatus();
    // Tells the recording whether a view shows its sound now.
    void UpdateViewsShown();
    CWaveformView& Wave();

    CPulseConnection m_connection;
    CSampleHistory m_history;
    std::unique_ptr<CRecordingSession> m_session;
    std::unique_ptr<CWaveformView> m_wave;
    QPointer<QWidget> m_window;
    CStatusView* m_status = nullptr; // a child of the control's window

    // Properties as last put.
    int m_nAudioDevice = -1;
    int m_nInputPin = -1;
    QString m_strOutputFile;
    int m_nOutputFormat = 2;
    QString m_strSpeakerApp;
    int m_nBitrate = 128;
    bool m_bWaveEnabled = true;
    int m_nSpeaker = -1;
    bool m_bMixing = true;
    // Waveform placement.
    qintptr m_host = 0;
    bool m_bFloating = false;
    QRect m_rcWave;
    QString m_strCaption = tr("My WaveForm");

    bool m_bFreshFile = false; // an output file was put since the last recording began
    int m_nLastState = -1;     // as last told by stateChanged
    QString m_strInput;        // the recording input's description
    QString m_strSilence, m_strSpace; // what the status says of the input and of the disk
    QString m_strSpeakers;            // and of the speakers
    QString m_strInfo;
    QTimer m_spaceTimer;       // looks at the disk's free space while recording
    struct Written {
        double seconds;
        qint64 bytes;
    };
    std::optional<Written> m_spaceFrom; // the file at the first look
    bool m_bPaused = false;
    bool m_bShowMessages = true;
    QString m_strLastError;
    int64_t m_nFrameLimit = 0;
    int64_t m_nSilenceHold = 0;
    bool m_bSplitChannels = false;
    bool m_bCancelEcho = false, m_bDenoise = false;
    bool m_bWaiting = false;
    std::chrono::steady_clock::time_point m_waitingSince;
    CTakeMarks m_marks; // of the take now or last
    bool m_bWriteLabels = false;
    bool m_bAutoMarks = false;
    // A mark of the recorder's own, when they are asked for.
    void AutoMark(const QString& name);
    void OnInputStalled(bool stalled);
    QString m_strRestoreSource, m_strRestorePort;
};
