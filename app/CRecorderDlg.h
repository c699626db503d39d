#pragma once
#include "CRecorderCommands.h"
#include <optional>
#include "capture/CVelorin.h"
#include "capture/takes/TakeFormat.h"
#include "dialogs/CDeviceSettingsDlg.h"
#include "dialogs/CMp3FormatDlg.h"
#include "skinwnd/CSkinDialog.h"

#include <QIcon>
#include <QKeySequence>
#include <array>

// The recorder window: turns element names into recorder commands and configures the capture
// control at every recording start. It keeps no recording state of its own.
class CAnnouncer;
class CDeviceChoices;
class CRecoveredTakes;
class CTrayIcon;
class CWindowAccessibility;
class CWindowChoices;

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
    void OnSkinMenu(bool open) override;

    // Says changes of the take to a screen reader.
    CAnnouncer& Announcer() const { return *m_announcer; }
    // What the window's buttons and keys, the tray and the session bus tell the recorder to do.
    CRecorderCommands& Commands() const { return *m_commands; }
    // The keys that record (or resume), pause and stop from anywhere in the window.
    static QKeySequence RecordKeys();
    static QKeySequence PauseKeys();
    static QKeySequence StopKeys();
    static QKeySequence MarkKeys();
    static QString MarkTip();
    // A takes list row: the file's name, and its marks when it has any.
    static QString TakeRowText(const QString& path, int marks);
    // The key that says the take's state, its time and the space left, in one announcement.
    static QKeySequence StatusKeys();
    QString StatusReport() const;
    // Closing the window while a take runs asks whether to stop it or to keep recording in the
    // tray (where the desktop has one), unless the user said it for good.
    void done(int result) override;
    // That question, as the box shows it: its answers stop the take, keep recording or change
    // nothing.
    struct CloseQuestion {
        QString text;
        QStringList answers;
        QString remember;
    };
    static CloseQuestion QuestionOnClose();

    CVelorin m_capture;
    QStringList m_strTakes; // the files recorded in this run; the first list shows them, row for row
    QList<int> m_takeMarks; // and how many marks each has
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
    // The format box: exactly the formats as rows, the next take's shown; a format chosen is
    // used and remembered.
    void FillFormatBox();
    // The status view's meters take the skin's colours.
    void ApplySkinAccent();
    // Says the take's new state (and shows it on the pause button).
    void OnTakeStateChanged();
    // The pause button stays down while the take is paused.
    void ShowPaused();

    // Finishes a running take, then ends the window with result.
    void EndWith(int result);
    // The choices of the last run: the devices, the window's place, the checks of the device
    // dialog; and from now on, remembers them as they change.
    void RestoreChoices();

    int m_nDialogs = 0; // the window's own dialogs open now
    bool Ending() const;
    // A remembered skin that could not be used at start, said until the first take.
    QString m_strSkinNotice;
    // What the start-up has to say in the status: the skin's notice, then the devices'.
    QString StartNotice() const;
    double m_dSkipSilence = 0; // a command's own, for the take it starts
    std::optional<bool> m_cancelEcho, m_denoise; // the same
    std::unique_ptr<CWindowChoices> m_choices;
    std::unique_ptr<CDeviceChoices> m_devices;
    QString m_strDeviceNotice; // a remembered device missing at start, said until the first take
    std::unique_ptr<CAnnouncer> m_announcer;
    std::unique_ptr<CRecorderCommands> m_commands;
    std::unique_ptr<CWindowAccessibility> m_access;
    std::unique_ptr<CTrayIcon> m_tray;
    CRecorderCommands::Take m_lastTake = CRecorderCommands::Take::Stopped;
    // Last: a take being mended is finished before anything else of the window goes.
    std::unique_ptr<CRecoveredTakes> m_recovered;
};

