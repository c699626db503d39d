#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class CAnnouncer;
class CStatusView;
class CVelorin;
class QWidget;

// What the recorder does when it is told, whoever tells it: the window's buttons and keys, the
// tray's menu, the session bus and the command line all come here. It knows the capture control
// and the window as a window; what only the recorder window can do it is handed as calls.
class CRecorderCommands : public QObject {
    Q_OBJECT
public:
    // What the capture control says of the take, when it can tell; stopped otherwise.
    enum class Take { Stopped, Paused, Recording };
    // What only the window can do for a command.
    struct Window {
        QWidget* widget = nullptr; // shown, hidden and brought to the front
        // Starts a new take into the default folder's next default name, asking nothing;
        // skipSilence > 0 is the take's own silence, 0 the window's "Skip silence" box; the echo
        // removal and the denoising, when given, are the take's own, else the device settings'.
        std::function<void(double skipSilence, std::optional<bool> cancelEcho, std::optional<bool> denoise)> startTake;
        // One of the window's own dialogs is open.
        std::function<bool()> inDialog;
        // Ends the window, finishing a running take first.
        std::function<void()> quit;
    };
    CRecorderCommands(CVelorin& capture, CAnnouncer& announcer, Window window);

    Take TakeState() const;
    // As the buttons, but never with a dialog. What the capture control rejects comes back as
    // its reason (empty: done), for the caller to answer with and then to show with ShowError.
    // seconds > 0: a take of that length, which stops by itself. skipSilence > 0: silences
    // longer than that are shortened to it; 0: as the window's "Skip silence" box says.
    // cancelEcho, denoise: this take's own, instead of the device settings'.
    QString Record(double seconds = 0, double skipSilence = 0, std::optional<bool> cancelEcho = {},
                   std::optional<bool> denoise = {});
    QString Pause();
    QString Stop();
    // Marks this moment of the take (empty: "Mark N"), said to a screen reader; why not when
    // no take runs.
    QString Mark(const QString& name = QString());
    // Says why a command was not carried out in the status view (and to a screen reader), never
    // in a box: its caller has the answer already, and a box would hold back every later
    // command from outside, Stop included, until someone came to close it.
    void ShowError(const QString& reason);
    // A dialog of the window is open: a command from outside that starts a take would act
    // behind the user's back (and a take's file could change under the save dialog), so it is
    // refused.
    bool InDialog() const;
    // Shows the window (from the tray too), in front.
    void BringToFront();
    // Ends the program, finishing a running take first; asks nothing.
    void Quit();
    // A stop signal came (logout, a closed terminal, Ctrl+C): finishes a running take and leaves
    // every event loop, so that whatever dialog, box or menu is open ends with the program.
    void EndBySignal();
    // From a stop signal on, nothing starts: no take, no dialog, no command from outside.
    bool Ending() const;
    // Why a command that would start a take is refused then.
    static QString EndingReason();

    QWidget& WindowWidget() const { return *m_window.widget; }
    // The take's status view, where the capture control has one.
    const CStatusView* Status() const;

signals:
    void takeStateChanged();

private:
    CVelorin& m_capture;
    CAnnouncer& m_announcer;
    Window m_window;
    bool m_bEnding = false;
};
