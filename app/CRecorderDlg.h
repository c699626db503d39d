#pragma once
#include <optional>
#include "capture/CVelorin.h"
#include "capture/takes/CTakeRecovery.h"
#include "capture/takes/TakeFormat.h"
#include "dialogs/CDeviceSettingsDlg.h"
#include "dialogs/CMp3FormatDlg.h"
#include "skinwnd/CSkinDialog.h"

#include <QIcon>
#include <QKeySequence>
#include <QThread>
#include <QTimer>
#include <array>

// The recorder window: turns element names into recorder commands and configures the capture
// control at every recording start. It keeps no recording state of its own.
class CAnnouncer;
class CDeviceChoices;
class CTrayIcon;

class CRecorderDlg : public CSkinDialog {
    Q_OBJECT
public:
    // control: the capture control to host; null hosts the one of the built-in class identifier.
    explicit CRecorderDlg(IPlatformUi& ui, std::unique_ptr<IDispatchControl> control = nullptr,
                          QWidget* parent = nullptr);
    ~CRecorderDlg() override;

    bool OnInitDialog() override;
    void OnSkinButton(QString name) override;

    // The recording sequence; the file comes from the save dialog, or without one (a command from
    // outside) is the default folder's next default name.
    void StartRecording(bool askForFile = true);
    // The file for a new take from the save dialog: asked again while the user will not have
    // an existing file replaced or picks the file of a running take; none when cancelled.
    std::optional<QString> AskForTakeFile();
    static QString ReplaceQuestion(const QString& path);
    void ApplyMp3Bitrate();
    // Lists a recording of this run in the window's first list.
    void AddTake(const QString& path);
    // Takes the last row of path off the list: its take got no sound and left no file.
    void RemoveTake(const QString& path);
    void OnSkinSwitched() override;

    // What the capture control says of the take, when it can tell; stopped otherwise.
    enum class Take { Stopped, Paused, Recording };
    Take TakeState() const;
    // Commands from outside the window (the session bus, the command line): as the buttons, but
    // never with a dialog. What the capture control rejects comes back as its reason (empty:
    // done), for the caller to answer with and then to show as a button's would be shown.
    // seconds > 0: a take of that length, which stops by itself. skipSilence > 0: silences
    // longer than that are shortened to it; 0: as the window's "Skip silence" box says.
    // cancelEcho, denoise: this take's own, instead of the device settings'.
    QString RecordCommand(double seconds = 0, double skipSilence = 0, std::optional<bool> cancelEcho = {},
                          std::optional<bool> denoise = {});
    QString PauseCommand();
    QString StopCommand();
    // Says why a command from outside was not carried out in the status view (and to a screen
    // reader), never in a box: its caller has the answer already.
    void ShowCommandError(const QString& reason);
    // A dialog of the window is open: a command from outside that starts a take would act
    // behind the user's back (and a take's file could change under the save dialog), so it is
    // refused.
    bool InDialog() const;
    // Says changes of the take to a screen reader.
    CAnnouncer& Announcer() const { return *m_announcer; }
    // The keys that record (or resume), pause and stop from anywhere in the window.
    static QKeySequence RecordKeys();
    static QKeySequence PauseKeys();
    static QKeySequence StopKeys();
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
    static QString EndingReason() { return tr("The recorder is closing."); }
    // Closing the window while a take runs asks whether to stop it or to keep recording in the
    // tray (where the desktop has one), unless the user said it for good.
    void done(int result) override;

signals:
    void takeStateChanged();

public:

    CVelorin m_capture;
    QStringList m_strTakes; // the files recorded in this run; the first list shows them, row for row
    CMp3FormatDlg m_dlgMp3Format;
    CDeviceSettingsDlg m_dlgDeviceSettings;
    std::array<QString, 4> m_strWaveRect = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("300"),
                                            QStringLiteral("300")};
    QIcon m_hIcon;
    TakeFormat m_format = TakeFormat::Mp3; // of the next take
    // The silence the window's "Skip silence" box keeps of a pause.
    static constexpr double kSkipSilenceSeconds = 2;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The command table: what each element name does.
    void RunCommand(const QString& name);
    // A row of the first list for a take.
    void ListTake(const QString& path);
    // Double-clicking a row of the first list opens its file.
    void BindTakesList();
    void BindWaveFields();
    // The format box: the formats as rows after what is there; a format chosen is used and
    // remembered, any other row changes nothing.
    void FillFormatBox();
    // The status view's meters take the skin's colours.
    void ApplySkinAccent();
    // Names the skin's elements for screen readers, puts the buttons in the order they are
    // used for Tab, and adds the keys to the tips of the buttons that have them.
    void MakeAccessible();
    // Says the take's new state (and shows it on the pause button).
    void OnTakeStateChanged();
    // The pause button stays down while the take is paused.
    void ShowPaused();
    // Finishes the takes a crash or a kill left unfinished, on a thread of its own (a long take
    // takes a while), and says in the status that it does.
    void RecoverTakes();
    // Lists what was recovered and says what was, or what could not be.
    void ShowRecovered();

    // Finishes a running take, then ends the window with result.
    void EndWith(int result);
    // The skin menu's entry chosen last, when its package is there; −1 otherwise.
    int RememberedSkin() const;
    // The choices of the last run: the devices, the window's place, the checks of the device
    // dialog; and from now on, remembers them as they change.
    void RestoreChoices();
    // Where the desktop lets a program place its window (X11; Wayland places windows itself).
    static bool PlacesWindows();

    int m_nDialogs = 0; // the window's own dialogs open now
    bool m_bEnding = false;
    // A remembered skin that could not be used at start, said until the first take.
    QString m_strSkinNotice;
    // What the start-up has to say in the status: the skin's notice, then the devices'.
    QString StartNotice() const;
    double m_dSkipSilence = 0; // a command's own, for the take it starts
    std::optional<bool> m_cancelEcho, m_denoise; // the same
    std::unique_ptr<CDeviceChoices> m_devices;
    QString m_strDeviceNotice; // a remembered device missing at start, said until the first take
    std::unique_ptr<CAnnouncer> m_announcer;
    std::unique_ptr<CTrayIcon> m_tray;
    Take m_lastTake = Take::Stopped;
    QTimer m_placeTimer; // a move is remembered once the window stands still
    bool m_bDragged = false; // moved by the user, not only placed by the desktop
    std::unique_ptr<QThread> m_recovery;
    std::vector<CTakeRecovery::Outcome> m_recovered; // written by m_recovery until it finishes
};

// The kbit/s of a bitrate dialog position, or 0 for a position that names none.
int BitrateForPosition(int32_t position);
