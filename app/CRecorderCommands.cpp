/*
 * Turns commands from any source into calls on the capture control or the window, and gives back a
 * rejection as text instead of an exception. The take's state is not stored here but read from the
 * control each time it is needed. Once a stop signal has come, Ending() turns away new takes and
 * requests to show the window, while Pause and Stop still go through.
 */
#include "CRecorderCommands.h"

#include "CAnnouncer.h"
#include "capture/CDispatchException.h"
#include "capture/CPulseCaptureControl.h"
#include "capture/CVelorin.h"
#include "capture/sound/CStopSignals.h"
#include "capture/takes/CTakeMarks.h"
#include "capture/views/CStatusView.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QWidget>

CRecorderCommands::CRecorderCommands(CVelorin& capture, CAnnouncer& announcer, Window window)
    : m_capture(capture), m_announcer(announcer), m_window(std::move(window))
{
    // The control is looked up once for this connection, so it has to be set in the capture before
    // this object is built.
    if (auto* pulse = dynamic_cast<CPulseCaptureControl*>(m_capture.Control()))
        connect(pulse, &CPulseCaptureControl::stateChanged, this, &CRecorderCommands::takeStateChanged);
}

CRecorderCommands::Take CRecorderCommands::TakeState() const
{
    const auto* pulse = dynamic_cast<const CPulseCaptureControl*>(m_capture.Control());
    if (!pulse || !pulse->IsRecording())
        return Take::Stopped;
    return pulse->IsPaused() ? Take::Paused : Take::Recording;
}

const CStatusView* CRecorderCommands::Status() const
{
    const auto* pulse = dynamic_cast<const CPulseCaptureControl*>(m_capture.Control());
    return pulse ? pulse->StatusView() : nullptr;
}

namespace {

// Only CDispatchException becomes a reason; any other exception passes through to the caller.
template <class Command> QString Reason(Command&& command)
{
    try {
        command();
        return {};
    } catch (const CDispatchException& e) {
        return e.Description();
    }
}

} // namespace

QString CRecorderCommands::Record(double seconds, double skipSilence, std::optional<bool> cancelEcho,
                                  std::optional<bool> denoise)
{
    if (Ending())
        return EndingReason();
    return Reason([&] {
        // A paused take goes on; a running one is left alone.
        if (TakeState() == Take::Paused) {
            // Resuming uses none of the arguments: length, silence, echo removal and denoising
            // apply to a new take only.
            m_capture.Start();
        } else if (TakeState() == Take::Stopped) {
            auto* pulse = dynamic_cast<CPulseCaptureControl*>(m_capture.Control());
            if (pulse)
                pulse->SetTimeLimit(seconds);
            // The length is this take's only.
            const auto once = qScopeGuard([pulse] {
                // Runs on an exception too, so a failed start leaves no limit for the next take.
                // The limit is gone as soon as startTake returns, so the take must have been
                // started by then.
                if (pulse)
                    pulse->SetTimeLimit(0);
            });
            m_window.startTake(skipSilence, cancelEcho, denoise);
        }
    });
}

QString CRecorderCommands::Pause()
{
    return Reason([&] { m_capture.Pause(); });
}

QString CRecorderCommands::Stop()
{
    return Reason([&] { m_capture.Stop(); });
}

QString CRecorderCommands::Mark(const QString& name)
{
    auto* pulse = dynamic_cast<CPulseCaptureControl*>(m_capture.Control());
    if (!pulse || TakeState() == Take::Stopped)
        return CTakeMarks::NotRecordingMessage();
    QString why;
    return pulse->Mark(name, &why) ? QString() : why;
}

void CRecorderCommands::ShowError(const QString& reason)
{
    // An empty reason means success, so a command's result can be passed straight in, as in
    // ShowError(Stop()).
    if (reason.isEmpty())
        return;
    auto* pulse = dynamic_cast<CPulseCaptureControl*>(m_capture.Control());
    if (pulse && pulse->StatusView())
        pulse->StatusView()->SetError(reason);
    m_announcer.Announce(reason);
}

bool CRecorderCommands::InDialog() const { return m_window.inDialog(); }

void CRecorderCommands::BringToFront()
{
    if (Ending())
        return;
    m_window.widget->showNormal();
    m_window.widget->raise();
    m_window.widget->activateWindow();
}

void CRecorderCommands::Quit() { m_window.quit(); }

void CRecorderCommands::EndBySignal()
{
    // Set before Stop, so that whatever reacts to the take's end already finds Ending() true.
    m_bEnding = true;
    try {
        m_capture.Stop();
    } catch (const CDispatchException&) {
        // The control's own destructor finishes the take then.
    }
    // Every event loop, the nested ones of dialogs, boxes and menus included, returns; one that
    // would begin after this returns at once.
    QCoreApplication::exit(0);
}

// Requested() is asked as well, so the answer does not depend on EndBySignal having run already.
bool CRecorderCommands::Ending() const { return m_bEnding || CStopSignals::Requested(); }

QString CRecorderCommands::EndingReason() { return tr("The recorder is closing."); }
