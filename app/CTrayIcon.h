#pragma once
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <QTimer>
#include <memory>

class CRecorderCommands;

// The recorder in the desktop's tray (StatusNotifierItem over D-Bus, or the X11 tray) while a
// take runs and while the window is out of sight: the icon says recording, paused or stopped,
// the tip the state, the time and the file; a click shows or hides the window, and the menu
// records, pauses, stops, shows and quits. Where the desktop has no tray it never shows.
class CTrayIcon : public QObject {
    Q_OBJECT
public:
    explicit CTrayIcon(CRecorderCommands& commands);
    ~CTrayIcon() override;

    static bool Available();
    // Shown or hidden, icon and tip, as the take and the window are now.
    void Update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowOrHideWindow();
    // The state, the elapsed time and the file.
    QString ToolTip() const;
    // A state's picture, drawn when the state changes.
    static QIcon Picture(int state);

    CRecorderCommands& m_commands;
    QWidget& m_window;
    std::unique_ptr<QMenu> m_menu;
    QSystemTrayIcon m_icon;
    QAction* m_show = nullptr; // owned by the menu
    QTimer m_clock; // the tip's time, while a take runs
    int m_nShownState = -1;
};
