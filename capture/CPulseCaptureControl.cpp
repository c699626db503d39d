/*
 * Drives a sound recording from numbered operations: Invoke mostly stores settings, and Start
 * turns them into an open writer, a chosen input, optional speaker sound and a running session.
 * m_session is the central state: it exists from Start until EndSession, pauses included, and most
 * methods decide by it what they may do. The session's callbacks are queued back to this object,
 * whose handlers turn them into notices, marks and signals, or end the recording after a fault. A
 * timer watches the disk meanwhile. A fresh recording needs an output file set since the last one
 * began, and each ending goes through EndSession, which also puts the input port back.
 */
#include "capture/CPulseCaptureControl.h"

#include "capture/CDispatchException.h"
#include "capture/takes/CMp3Writer.h"
#include "capture/CRecordingSession.h"
#include "capture/takes/CChapterWriter.h"
#include "capture/sound/CApplicationMatch.h"
#include "capture/views/CStatusView.h"
#include "capture/views/CWaveformView.h"
#include "platform/IPlatformUi.h"
#include "platform/TakeFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QWidget>
#include <sys/statvfs.h>
#include <algorithm>
#include <utility>

namespace {

// Reads the three numeric kinds a variant may hold. Text or an empty variant gives 0, so a missing
// argument and an explicit 0 look the same to the callers.
int ToInt(const CVariant& v)
{
    if (const auto* s = std::get_if<int16_t>(&v))
        return *s;
    if (const auto* l = std::get_if<int32_t>(&v))
        return *l;
    if (const auto* b = std::get_if<VariantBool>(&v))
        return b->value ? 1 : 0;
    return 0;
}

QString ToString(const CVariant& v)
{
    const auto* s = std::get_if<QString>(&v);
    return s ? *s : QString();
}

// An argument beyond the end of the list reads as 0, so a call with too few arguments still runs.
int Arg(const std::vector<CVariant>& args, size_t i) { return i < args.size() ? ToInt(args[i]) : 0; }

// The description at a list position; empty outside the list.
template <class Item> QString NameAt(const std::vector<Item>& list, int index)
{
    // The sign is tested before the cast, since -1 turned into size_t would be a huge index.
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)].description : QString();
}

} // namespace

// Only sets the timer up; it starts running when a recording starts or changes to another file.
CPulseCaptureControl::CPulseCaptureControl()
{
    // Every few seconds is soon enough for a minute's warning.
    m_spaceTimer.setInterval(kSpaceLookMs);
    connect(&m_spaceTimer, &QTimer::timeout, this, &CPulseCaptureControl::CheckSpace);
}

// Estimates the recording time left from two looks at the file: the first one with data sets a
// baseline, later ones measure growth since then. If the file grew by 960,000 bytes in 60 seconds,
// the rate is 16,000 bytes a second, and 800,000 free bytes last 50 seconds, which is under the
// minute and raises the warning, provided 60 seconds satisfies kRateSeconds.
void CPulseCaptureControl::CheckSpace()
{
    m_spaceTimer.setInterval(kSpaceLookMs); // after the first look, which comes sooner
    if (!m_session || m_strOutputFile.isEmpty())
        return;
    const Written now{m_session->SecondsRecorded(), QFileInfo(m_strOutputFile).size()};
    if (now.bytes <= 0)
        return; // nothing yet, or into a pipe
    if (!m_spaceFrom) {
        m_spaceFrom = now;
        return;
    }
    // At the rate the take has written since the first look, not a format's nominal one (FLAC
    // keeps a fraction of music's rate of a quiet room or a tone; Vorbis and Opus vary with the
    // sound too), and leaving out the headers and what the encoder still held back then.
    const double seconds = now.seconds - m_spaceFrom->seconds;
    const double bytes = double(now.bytes - m_spaceFrom->bytes);
    struct statvfs fs;
    const QByteArray folder = QFile::encodeName(QFileInfo(m_strOutputFile).absolutePath());
    // Too short a span gives an unreliable rate, and no growth would make the division below
    // meaningless. In these cases, or if the disk can't be asked, the figure shown earlier stays.
    if (seconds < kRateSeconds || bytes <= 0 || ::statvfs(folder.constData(), &fs) != 0)
        return;
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize. Doubles keep the
    // product from overflowing on large disks.
    const double left = double(fs.f_bavail) * double(fs.f_frsize) / (bytes / seconds);
    // The cap keeps a very slow rate from producing a number too large for qint64.
    if (m_status)
        m_status->SetSpaceLeft(qint64(std::min(left, 1e9)));
    // A filled m_strSpace means the warning has been given. It is given once per file, until Start
    // or EndSession clears the text.
    if (left >= 60 || !m_strSpace.isEmpty())
        return;
    m_strSpace = tr("Space for about %1 of recording left on the disk of %2")
                     .arg(TakeFiles::MinutesSeconds(int(left)), QFileInfo(m_strOutputFile).fileName());
    ShowNotice();
    emit lowSpace(m_strSpace);
}

// The status view has one notice line for four texts, so the first that is not empty wins:
// silence, then disk space, then speakers, then general information. Clearing one uncovers the
// next, and with all four empty the line is emptied. Whoever changes one of these texts must call
// this afterwards.
void CPulseCaptureControl::ShowNotice()
{
    if (m_status)
        m_status->SetNotice(!m_strSilence.isEmpty()    ? m_strSilence
                            : !m_strSpace.isEmpty()    ? m_strSpace
                            : !m_strSpeakers.isEmpty() ? m_strSpeakers
                                                       : m_strInfo);
}

void CPulseCaptureControl::SetStatusAccent(const QColor& accent)
{
    if (m_status)
        m_status->SetAccent(accent);
}

void CPulseCaptureControl::SetInfo(const QString& info)
{
    m_strInfo = info;
    ShowNotice();
}

// Stopping first finishes the file and restores the input port while the connection and the views
// still exist; EndSession still uses the waveform view, so that goes second.
CPulseCaptureControl::~CPulseCaptureControl()
{
    Stop();
    m_wave.reset();
}

void CPulseCaptureControl::AttachWindow(QWidget* window)
{
    m_window = window;
    if (!window)
        return;
    m_status = new CStatusView(m_history, window); // owned by the window
    // The elapsed time is read on the meters' frames: no clock of its own to wake the program,
    // and none at all when the status is never shown (the command-line recorder).
    connect(&m_status->Pacer(), &CFramePacer::frame, this, &CPulseCaptureControl::UpdateStatus);
    connect(&m_status->Pacer(), &CFramePacer::tickingChanged, this, &CPulseCaptureControl::UpdateViewsShown);
    // The waveform may have been made before or after the window was attached. Here and in Wave(),
    // whichever comes second joins the two, so both views end up on the status view's clock.
    if (m_wave)
        m_wave->FollowClock(m_status->Pacer());
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_status);
}

// Settings stored here are read at the next Start, so changing a device or format doesn't touch a
// running recording. Operations without a result return an empty variant, and an unknown id
// throws. Start can throw as well, so a caller must be ready for CDispatchException.
CVariant CPulseCaptureControl::Invoke(DISPID id, DispatchKind kind, const std::vector<CVariant>& args)
{
    (void)kind;
    static const CVariant none;
    const CVariant& first = args.empty() ? none : args[0];
    switch (id) {
    case dispid::AudioDevice: m_nAudioDevice = ToInt(first); break;
    case dispid::InputPin: m_nInputPin = ToInt(first); break;
    case dispid::OutputFile:
        m_strOutputFile = ToString(first);
        // Setting the same path again also counts as a new choice, which is what lets Start write
        // to it once more.
        m_bFreshFile = true;
        break;
    case dispid::OutputFormat: m_nOutputFormat = ToInt(first); break;
    case dispid::Mp3Bitrate: m_nBitrate = ToInt(first); break;
    case dispid::WaveFormEnabled: m_bWaveEnabled = ToInt(first) != 0; break;
    case dispid::SpeakerDevice: m_nSpeaker = ToInt(first); break;
    case dispid::SpeakerMixing: m_bMixing = ToInt(first) != 0; break;
    case dispid::Stop: Stop(); break;
    case dispid::Start: return VariantBool{Start()};
    case dispid::Pause: Pause(); break;
    case dispid::SetWaveFormCaption:
        m_strCaption = ToString(first);
        if (m_wave && m_wave->isWindow())
            m_wave->setWindowTitle(m_strCaption);
        break;
    case dispid::SetWaveFormRect:
        // The arguments are left, top, right and bottom, with right and bottom just outside the
        // area, while QRect's two-corner form includes its second corner. So 10, 20, 110, 70
        // becomes the corners (10, 20) and (109, 69), which is 100 wide and 50 high.
        m_rcWave = QRect(QPoint(Arg(args, 0), Arg(args, 1)), QPoint(Arg(args, 2) - 1, Arg(args, 3) - 1));
        break;
    case dispid::ShowWaveForm:
        // Only the value 1 shows the waveform, and only while it is enabled; other values hide it
        // if it exists.
        if (ToInt(first) == 1 && m_bWaveEnabled) {
            // The lookup gives null when no widget of this program has that id, and the waveform
            // then floats as it does when asked to.
            QWidget* host = m_bFloating ? nullptr : QWidget::find(WId(m_host));
            Wave().Place(host, m_bFloating || !host, m_rcWave, m_strCaption, m_window ? m_window->window() : nullptr);
            Wave().show();
        } else if (m_wave) {
            m_wave->hide();
        }
        break;
    // Wave() makes the view on first use, so its look can be set before it is ever shown.
    case dispid::SetWaveFormDivisor: Wave().SetDivisor(ToInt(first)); break;
    case dispid::SetChannelOffset: Wave().SetChannelOffset(Arg(args, 0), Arg(args, 1)); break;
    case dispid::SetChannelColor: Wave().SetChannelColor(Arg(args, 0), COLORREF(Arg(args, 1))); break;
    case dispid::SetWaveFormBackColor: Wave().SetBackColor(COLORREF(ToInt(first))); break;
    // Going through uint32_t keeps a handle with its top bit set from being sign-extended: -1
    // becomes 0xFFFFFFFF, not a 64-bit value of all ones.
    case dispid::SetWaveFormHost: m_host = qintptr(uint32_t(ToInt(first))); break;
    case dispid::SetWaveFormFloating: m_bFloating = ToInt(first) != 0; break;
    case dispid::GetSpeakerCount: return int16_t(Speakers().size());
    // The list is fetched anew on each call, so an index fits a name only until the devices or the
    // default change.
    case dispid::GetSpeakerName: return NameAt(Speakers(), ToInt(first));
    case dispid::GetAudioDeviceCount: return int16_t(AudioDevices().size());
    case dispid::GetAudioDeviceName: return NameAt(AudioDevices(), ToInt(first));
    case dispid::GetInputPinCount: return int16_t(InputPins(-1).size());
    case dispid::GetInputPinName: return NameAt(InputPins(-1), ToInt(first));
    default: throw CDispatchException(tr("The capture control has no operation %1.").arg(id));
    }
    return std::monostate{};
}

// Returns the waveform view, creating it the first time. Code that should act only on an existing
// view tests m_wave instead.
CWaveformView& CPulseCaptureControl::Wave()
{
    if (!m_wave) {
        m_wave = std::make_unique<CWaveformView>(m_history);
        connect(&m_wave->Pacer(), &CFramePacer::tickingChanged, this, &CPulseCaptureControl::UpdateViewsShown);
        if (m_status)
            m_wave->FollowClock(m_status->Pacer());
    }
    return *m_wave;
}

// Tells the session whether at least one view is currently drawing. It runs when either view's
// clock starts or stops, and once from Start, because a new session has not heard the current
// state.
void CPulseCaptureControl::UpdateViewsShown()
{
    const bool shown = (m_wave && m_wave->Pacer().IsTicking()) || (m_status && m_status->Pacer().IsTicking());
    if (m_session)
        m_session->SetViewsShown(shown);
}

size_t CPulseCaptureControl::FragmentFrames() const { return m_session ? m_session->InputFragmentFrames() : 0; }

double CPulseCaptureControl::SecondsRecorded() const { return m_session ? m_session->SecondsRecorded() : 0; }

// ---- devices ----

bool CPulseCaptureControl::Connected()
{
    // While recording the session's streams live on this connection: never replace it then.
    if (m_session)
        return m_connection.IsReady();
    // The reason is dropped, as the listing methods that call this answer with an empty list.
    // Start calls Ensure itself to be able to report it.
    QString ignored;
    return m_connection.Ensure(&ignored);
}

// Puts the default device first and keeps the others in their order: A, B, C with C as default
// becomes C, A, B. Index 0 therefore means the default, which Start's fallback relies on. If no
// name matches, the order is unchanged.
std::vector<CPulseConnection::Device> CPulseCaptureControl::OrderDevices(std::vector<CPulseConnection::Device> devices,
                                                                         const QString& defaultName)
{
    std::stable_partition(devices.begin(), devices.end(),
                          [&](const CPulseConnection::Device& d) { return d.name == defaultName; });
    return devices;
}

// Lists the active port first and the rest by falling priority: a (50), b (90) and c (70) with c
// active gives c, b, a. The result is never empty, so callers may take element 0; a device without
// ports gets one entry with an empty name, which Start takes as nothing to switch.
std::vector<CPulseConnection::Port> CPulseCaptureControl::OrderPorts(const CPulseConnection::Device& device)
{
    std::vector<CPulseConnection::Port> ports = device.ports;
    if (ports.empty())
        return {{QString(), tr("Default"), 0}};
    std::stable_sort(ports.begin(), ports.end(), [&](const auto& a, const auto& b) {
        const bool aActive = a.name == device.activePort;
        const bool bActive = b.name == device.activePort;
        if (aActive != bActive)
            return aActive;
        return a.priority > b.priority;
    });
    return ports;
}

std::vector<CPulseConnection::Device> CPulseCaptureControl::Speakers()
{
    if (!Connected())
        return {};
    return OrderDevices(m_connection.Sinks(), m_connection.ServerDefaults().sink);
}

// Gives one entry per pair of application and binary, keeping the first player found, so a program
// playing two streams is listed once. Players with neither name are left out.
std::vector<CPulseConnection::Player> CPulseCaptureControl::Applications()
{
    if (!Connected())
        return {};
    std::vector<CPulseConnection::Player> out;
    for (const CPulseConnection::Player& p : m_connection.Players()) {
        const bool known = std::any_of(out.begin(), out.end(), [&](const CPulseConnection::Player& o) {
            return o.application == p.application && o.binary == p.binary;
        });
        if (!known && !(p.application.isEmpty() && p.binary.isEmpty()))
            out.push_back(p);
    }
    return out;
}

std::vector<CPulseConnection::Player> CPulseCaptureControl::ApplicationsNamed(const QString& name)
{
    return Connected() ? CApplicationMatch::Named(name, m_connection.Players()) : std::vector<CPulseConnection::Player>{};
}

std::vector<CPulseConnection::Device> CPulseCaptureControl::AudioDevices()
{
    if (!Connected())
        return {};
    std::vector<CPulseConnection::Device> sources = m_connection.Sources();
    // Monitor sources carry what a sink is playing, so they are not offered as inputs; the
    // speakers' sound reaches the recording by its own route in Start.
    std::erase_if(sources, [](const CPulseConnection::Device& d) { return d.isMonitor; });
    return OrderDevices(std::move(sources), m_connection.ServerDefaults().source);
}

// An index outside the list, such as the -1 Invoke passes, means the first device. The result is
// empty only when there is no input at all.
std::vector<CPulseConnection::Port> CPulseCaptureControl::InputPins(int deviceIndex)
{
    const auto devices = AudioDevices();
    if (devices.empty())
        return {};
    const size_t i = deviceIndex >= 0 && size_t(deviceIndex) < devices.size() ? size_t(deviceIndex) : 0;
    return OrderPorts(devices[i]);
}

// ---- recording ----

TakeFormat CPulseCaptureControl::OutputTakeFormat() const
{
    // An unknown value is refused, not replaced by a default, and a fresh Start asks for this
    // before it touches the connection or the file.
    const std::optional<TakeFormat> format = TakeFormats::FromOutputFormatValue(m_nOutputFormat);
    if (!format)
        throw CDispatchException(tr("Output format %1 cannot be recorded: MP3 is format 2.").arg(m_nOutputFormat));
    return *format;
}

// The caller owns the returned writer, which already has its file open. Failure to open throws, so
// no caller gets an unusable one.
std::unique_ptr<ITakeWriter> CPulseCaptureControl::OpenWriter()
{
    std::unique_ptr<ITakeWriter> writer = CreateTakeWriter(OutputTakeFormat());
    QString error;
    if (!writer->Open(m_strOutputFile, m_nBitrate, &error))
        throw CDispatchException(error);
    return writer;
}

// Serves three cases: with a session it moves to a newly chosen file, resumes from a pause, or
// both; without one it begins a recording. It returns true or throws. The refusals come before the
// input port is switched, and the one failure after that undoes the switch.
bool CPulseCaptureControl::Start()
{
    QString error;
    if (m_session) {
        // Recording or paused: a file chosen since this recording began takes over from here.
        if (m_bFreshFile) {
            // The new writer is opened before anything else changes. If that throws, the recording
            // goes on in the old file and m_bFreshFile stays set, so another Start tries again.
            auto writer = OpenWriter();
            const QString unprotected = writer->NoteError();
            // Taken before the switch, because the path is needed afterwards to say which file got
            // nothing. A failed switch is only reported; the steps below run either way.
            const QString previous = m_session->FilePath();
            m_marks.Clear(); // the new file's marks are its own
            if (!m_session->SwitchFile(std::move(writer), &error)) {
                if (m_session->NothingRecorded())
                    SayNothingRecorded(error, previous);
                else
                    ShowError(error);
            }
            m_bFreshFile = false;
            if (m_status)
                m_status->SetFile(m_strOutputFile);
            // The new file may lie on another disk, and has a rate of its own.
            m_strSpace.clear();
            m_spaceFrom.reset();
            if (m_status)
                m_status->SetSpaceLeft(-1);
            m_spaceTimer.start(kFirstSpaceLookMs);
            // Needed even when the text is empty, since it refreshes the notice line and so
            // removes the old file's space warning.
            SayUnprotected(unprotected);
        }
        if (m_bPaused) {
            m_session->SetPaused(false);
            m_bPaused = false;
            Wave().SetLive(true);
        }
        UpdateStatus();
        return true;
    }

    if (OutputTakeFormat() == TakeFormat::Mp3 && !CMp3Writer::IsSupportedBitrate(m_nBitrate))
        throw CDispatchException(
            tr("%1 kbit/s is not an MP3 bitrate. Choose one from 8 to 320 kbit/s.").arg(m_nBitrate));
    // A finished recording is never written over by a start without a newly chosen file.
    if (!m_bFreshFile || m_strOutputFile.isEmpty())
        throw CDispatchException(tr("Choose a file to record into"));
    // Done before the devices are listed, because without a connection the list would be empty and
    // the user would be told to plug in a microphone.
    if (!m_connection.Ensure(&error))
        throw CDispatchException(error);

    const auto sources = AudioDevices();
    if (sources.empty())
        throw CDispatchException(
            tr("No sound input is available. Connect a microphone or line input and try again."));
    // An index outside the list falls back to the first input, the server's default. The reference
    // points into sources, which must live as long as it is used.
    const CPulseConnection::Device& source =
        sources[m_nAudioDevice >= 0 && size_t(m_nAudioDevice) < sources.size() ? size_t(m_nAudioDevice) : 0];

    // Speaker sound comes either from a whole sink, through its monitor, or from one named
    // application. With an application named, or no speakers wanted, both of these stay empty.
    // Having no sink is not a reason to refuse.
    QString monitor;
    std::optional<CSpeakerFollower::Sink> sink;
    // The echo's reference is the speakers' sound, mixed in or not.
    const bool speakers = m_bMixing || m_bCancelEcho;
    if (speakers && m_strSpeakerApp.isEmpty()) {
        const auto sinks = Speakers();
        if (!sinks.empty()) {
            const CPulseConnection::Device& chosen =
                sinks[m_nSpeaker >= 0 && size_t(m_nSpeaker) < sinks.size() ? size_t(m_nSpeaker) : 0];
            monitor = chosen.monitorSource;
            sink = CSpeakerFollower::Sink{chosen.name, chosen.description, chosen.monitorSource};
        }
    }
    // A name that fits several applications could record the wrong one: it is refused as an
    // ambiguous device is.
    if (speakers && !m_strSpeakerApp.isEmpty()) {
        // Only several matches are refused. No match is accepted here, and the name is passed on
        // to the session.
        const auto named = ApplicationsNamed(m_strSpeakerApp);
        if (named.size() > 1)
            throw CDispatchException(CApplicationMatch::Several(m_strSpeakerApp, named));
    }

    // Opened after the device checks, so a start refused for want of an input or for an ambiguous
    // application has not opened the file.
    auto writer = OpenWriter();
    const QString unprotected = writer->NoteError();

    // Switch the chosen input port on; the one that was active comes back at Stop.
    const auto ports = OrderPorts(source);
    const CPulseConnection::Port& port =
        ports[m_nInputPin >= 0 && size_t(m_nInputPin) < ports.size() ? size_t(m_nInputPin) : 0];
    // The old port is remembered only if the switch was needed and succeeded; otherwise
    // RestorePort finds an empty source name and does nothing.
    if (!port.name.isEmpty() && port.name != source.activePort && m_connection.SetSourcePort(source.name, port.name)) {
        m_strRestoreSource = source.name;
        m_strRestorePort = source.activePort;
    }

    // Each callback is queued, so its handler runs later on this object's thread and not inside
    // the session's own call. OnFault destroys the session, which must not happen while the
    // session is still calling out. A queued call can arrive after the recording ended, which is
    // why the handlers test m_session.
    m_session = std::make_unique<CRecordingSession>(m_connection, m_history, [this](QString reason) {
        QMetaObject::invokeMethod(this, [this, reason] { OnFault(reason); }, Qt::QueuedConnection);
    });
    m_history.Clear();
    m_session->SetFrameLimit(m_nFrameLimit);
    m_session->OnLimitReached(
        [this] { QMetaObject::invokeMethod(this, &CPulseCaptureControl::timeLimitReached, Qt::QueuedConnection); });
    m_strInput = source.description;
    m_session->OnSilence([this](bool silent) {
        QMetaObject::invokeMethod(this, [this, silent] { OnSilence(silent); }, Qt::QueuedConnection);
    });
    m_session->SetSilenceHold(m_nSilenceHold);
    m_session->SetSplitChannels(m_bSplitChannels);
    m_session->SetEchoRemoval(m_bCancelEcho, m_bDenoise, m_bMixing);
    m_session->SetSpeakerApp(speakers ? m_strSpeakerApp : QString());
    if (sink)
        m_session->SetSpeakerSink(*sink);
    m_strSpeakers.clear();
    m_session->OnSpeakers([this](QString notice) {
        QMetaObject::invokeMethod(this, [this, notice] { OnSpeakers(notice); }, Qt::QueuedConnection);
    });
    m_session->SetInputMaster(source.master);
    m_session->OnWaiting([this](bool waiting) {
        QMetaObject::invokeMethod(this, [this, waiting] { OnWaiting(waiting); }, Qt::QueuedConnection);
    });
    m_session->OnInputStalled([this](bool stalled) {
        QMetaObject::invokeMethod(this, [this, stalled] { OnInputStalled(stalled); }, Qt::QueuedConnection);
    });
    m_marks.Clear();
    // On failure the control is back in its stopped state before the throw. m_bFreshFile is still
    // set, so Start can be tried again with the same file.
    if (!m_session->Start(source.name, monitor, std::move(writer), &error)) {
        m_session.reset();
        RestorePort();
        throw CDispatchException(error);
    }
    m_bFreshFile = false;
    m_bPaused = false;
    m_strLastError.clear();
    m_strSilence.clear();
    m_strSpace.clear();
    m_strInfo.clear();
    // Must follow the clearing of m_strInfo, which it fills when there is something to say.
    SayUnprotected(unprotected);
    m_spaceFrom.reset();
    m_spaceTimer.start(kFirstSpaceLookMs);
    Wave().SetLive(true);
    if (m_status) {
        m_status->SetFile(m_strOutputFile);
        m_status->SetError(QString());
        m_status->SetLimit(double(m_nFrameLimit) / CMp3Writer::kSampleRate);
        m_status->SetEchoRemoval(m_bCancelEcho);
    }
    UpdateStatus();
    UpdateViewsShown();
    return true;
}

// During a recording it only looks at the connection and leaves why untouched; otherwise it tries
// to connect and why can receive the reason.
bool CPulseCaptureControl::ServerReachable(QString* why)
{
    return m_session ? m_connection.IsReady() : m_connection.Ensure(why);
}

void CPulseCaptureControl::Pause()
{
    if (!m_session || m_bPaused)
        return;
    m_session->SetPaused(true);
    m_bPaused = true;
    // m_bPaused is already set at this point, so ending the wait adds no mark for skipped silence.
    OnWaiting(false);
    Wave().SetLive(false);
    UpdateStatus();
}

void CPulseCaptureControl::Stop()
{
    QString error;
    if (!EndSession(&error))
        ShowError(error);
}

// Finishes the recording and clears what belonged to it; without a session it succeeds at once, so
// stopping twice does no harm. A recording with no sound is reported through SayNothingRecorded
// and then counts as success, so callers don't report it again. The error pointer must not be
// null.
bool CPulseCaptureControl::EndSession(QString* error)
{
    if (!m_session)
        return true;
    const QString path = m_session->FilePath();
    // The session has to be stopped before its final results are read, and everything needed from
    // it must be read before the reset below.
    bool ok = m_session->Stop(error);
    const bool nothing = m_session->NothingRecorded();
    if (!nothing && !m_session->ChaptersError().isEmpty())
        emit marksNotWritten(m_session->ChaptersError());
    QString labelsError;
    // A pipe's take has no place beside it for its labels.
    if (ok && !nothing && m_bWriteLabels && !m_marks.Empty() && QFileInfo(path).isFile()
        && !CChapterWriter::WriteLabels(path, m_marks, std::llround(m_session->SecondsRecorded() * CMp3Writer::kSampleRate), &labelsError))
        emit marksNotWritten(labelsError);
    // The final time is set here because UpdateStatus, called later, has no session left to read
    // it from.
    if (m_status)
        m_status->SetElapsed(m_session->SecondsRecorded());
    m_session.reset();
    m_bPaused = false;
    // With the session gone this only clears the waiting display and cannot add a mark.
    OnWaiting(false);
    m_spaceTimer.stop();
    m_strSilence.clear();
    m_strSpace.clear();
    m_strSpeakers.clear();
    ShowNotice();
    if (m_wave) {
        m_wave->SetLive(false);
        // A floating waveform belongs to the recording: it goes with it.
        if (m_wave->isWindow())
            m_wave->hide();
    }
    RestorePort();
    UpdateStatus();
    // Reported last, so whoever hears the signal finds the control stopped and the port restored.
    if (nothing) {
        SayNothingRecorded(*error, path);
        ok = true;
    }
    return ok;
}

// The names are cleared even if the connection is lost, so a later recording cannot restore a port
// left over from this one.
void CPulseCaptureControl::RestorePort()
{
    if (!m_strRestoreSource.isEmpty() && m_connection.IsReady())
        m_connection.SetSourcePort(m_strRestoreSource, m_strRestorePort);
    m_strRestoreSource.clear();
    m_strRestorePort.clear();
}

void CPulseCaptureControl::OnSilence(bool silent)
{
    // A report queued before the end would otherwise put a notice on a stopped recorder.
    if (!m_session)
        return;
    m_strSilence = silent ? tr("No sound from %1").arg(m_strInput) : QString();
    ShowNotice();
    emit silenceChanged(silent, m_strInput);
}

void CPulseCaptureControl::OnSpeakers(const QString& notice)
{
    if (!m_session)
        return;
    m_strSpeakers = notice;
    ShowNotice();
    // The followed speakers gone (to a stand-in or to none).
    const auto says = [&](const QString& form) {
        // Recognises a notice by its wording, in whatever language it was produced. The form is
        // made with control characters in place of the names, cut at them, and joined again with
        // wildcards. A form like "\x01 left, \x02 used" would match as "^.* left, .* used$".
        // Escaping keeps punctuation in the text from acting as pattern syntax.
        const QStringList parts = form.split(QRegularExpression(QStringLiteral("[\\x01\\x02]")));
        QStringList escaped;
        for (const QString& part : parts)
            escaped << QRegularExpression::escape(part);
        return QRegularExpression(QStringLiteral("^") + escaped.join(QStringLiteral(".*")) + QStringLiteral("$")).match(notice).hasMatch();
    };
    if (!notice.isEmpty() && (says(CSpeakerFollower::WentAway(QStringLiteral("\x01"), QStringLiteral("\x02")))
                              || says(CSpeakerFollower::NoneLeft(QStringLiteral("\x01")))))
        AutoMark(SpeakersGoneMark());
    // An empty notice only clears the line; no signal goes out for it.
    if (!notice.isEmpty())
        emit speakersChanged(notice);
}

// Sets a mark in the session and repeats it in m_marks, from which EndSession writes the labels.
// Without a recording, or when the session takes no more marks, it returns nothing and fills why,
// which must then not be null. A warning already held in m_strInfo is not repeated with each
// further mark.
std::optional<TakeMark> CPulseCaptureControl::Mark(const QString& name, QString* why)
{
    std::optional<TakeMark> mark = m_session ? m_session->Mark(name) : std::nullopt;
    if (!mark) {
        *why = m_session ? tr("This take holds as many marks as it can.") : CTakeMarks::NotRecordingMessage();
        return std::nullopt;
    }
    m_marks.Add(mark->frame, mark->name);
    emit marked(CTakeMarks::MarkedMessage(mark->frame));
    // The mark still goes into the file at the end; only a crash before then would lose it.
    if (const QString unprotected = m_session->NoteError(); !unprotected.isEmpty() && unprotected != m_strInfo)
        SayUnprotected(unprotected);
    return mark;
}

QString CPulseCaptureControl::SilenceSkippedMark(double seconds)
{
    return tr("Silence skipped (%1)").arg(CTakeMarks::Spoken(std::llround(seconds * CMp3Writer::kSampleRate)));
}

// The reason for a failure is dropped: nobody asked for this mark, so a full list should not
// interrupt the recording with a message.
void CPulseCaptureControl::AutoMark(const QString& name)
{
    QString why;
    if (m_bAutoMarks && m_session)
        Mark(name, &why);
}

void CPulseCaptureControl::OnInputStalled(bool stalled)
{
    if (m_session && !m_bPaused)
        AutoMark(stalled ? InputLostMark() : InputBackMark());
}

void CPulseCaptureControl::OnWaiting(bool waiting)
{
    // What the take left out: the wait, less the half second before the sound it keeps.
    const auto now = std::chrono::steady_clock::now();
    // A wait of 4.2 seconds counts as 3.7 skipped and is marked; one of 1.2 seconds counts as 0.7
    // and is not. The steady clock keeps changes of the system time out of this.
    if (!waiting && m_bWaiting && m_session && !m_bPaused) {
        const double skipped = std::chrono::duration<double>(now - m_waitingSince).count() - 0.5;
        if (skipped >= 1)
            AutoMark(SilenceSkippedMark(skipped));
    }
    // Only the change to waiting sets the time, so a repeated report doesn't shorten the measured
    // wait.
    if (waiting && !m_bWaiting)
        m_waitingSince = now;
    m_bWaiting = waiting && m_session && !m_bPaused;
    if (m_status)
        m_status->SetWaiting(m_bWaiting);
}

// Ends the recording after a failure in the session. Once it has run there is no session, so
// further faults already queued are ignored and the user gets one message.
void CPulseCaptureControl::OnFault(const QString& reason)
{
    if (!m_session)
        return;
    // Keep what was recorded: finish the file, then say why the recording ended, once. Finishing
    // after a full disk fails the same way again; that adds nothing to say.
    if (m_session->DiskFull()) {
        // Built before EndSession, which destroys the session and with it the recorded time.
        const QString text = tr("Disk full: recording stopped; %1 saved in %2")
                                 .arg(TakeFiles::MinutesSeconds(int(m_session->SecondsRecorded())), m_strOutputFile);
        QString ignored; // finishing needs no new space; if it fails all the same, the disk is still full
        EndSession(&ignored);
        ShowError(text);
        emit faulted(text);
        return;
    }
    QString error;
    const bool finished = EndSession(&error);
    // Gives each part an end mark so the parts can be joined: "Device lost" becomes "Device
    // lost.", while text already ending in a full stop, exclamation or question mark is kept.
    const auto sentence = [](QString s) {
        s = s.trimmed();
        if (!s.isEmpty() && !s.endsWith(u'.') && !s.endsWith(u'!') && !s.endsWith(u'?'))
            s += u'.';
        return s;
    };
    QString text = sentence(reason) + tr(" The recording was stopped; what was recorded is saved.");
    // An error from finishing is added only if it differs from the reason, so the same sentence
    // doesn't appear twice.
    if (!finished && error != reason)
        text += u' ' + sentence(error);
    ShowError(text);
    emit faulted(reason);
}

// Keeps the message and shows it in the status view in any case; the message box appears only when
// m_bShowMessages is set.
void CPulseCaptureControl::ShowError(const QString& message)
{
    m_strLastError = message;
    if (m_status)
        m_status->SetError(message);
    if (!m_bShowMessages)
        return;
    // open() returns at once, so the box has to live on the heap and delete itself when closed.
    auto* box = new QMessageBox(QMessageBox::Critical, AppName(), message, QMessageBox::Ok,
                                m_window ? m_window->window() : nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open(); // the recorder goes on working while the message is up
}

void CPulseCaptureControl::SayUnprotected(const QString& message)
{
    if (!message.isEmpty()) {
        m_strInfo = message;
        emit unprotected(message);
    }
    ShowNotice();
}

// Unlike ShowError it opens no message box; the signal carries the path so the listener can decide
// what to do about it.
void CPulseCaptureControl::SayNothingRecorded(const QString& message, const QString& path)
{
    m_strLastError = message;
    if (m_status)
        m_status->SetError(message);
    emit nothingRecorded(path);
}

// Called on the status view's frames as well as after changes, so it must stay cheap and must not
// signal each time.
void CPulseCaptureControl::UpdateStatus()
{
    const int state = !m_session ? 0 : m_bPaused ? 1 : 2;
    // The view first: whoever hears of the change reads it there.
    if (m_status) {
        m_status->SetState(!m_session ? CStatusView::State::Stopped
                           : m_bPaused ? CStatusView::State::Paused
                                       : CStatusView::State::Recording);
        if (m_session)
            m_status->SetElapsed(m_session->SecondsRecorded());
    }
    // The new state is stored before the signal goes out, so a listener that leads back here
    // doesn't set off the same signal again.
    if (state != std::exchange(m_nLastState, state))
        emit stateChanged();
}
