#pragma once
#include <QString>
#include <functional>
#include <memory>

class CTaskNotifierDlg;
class QWidget;

// The notification popup's part in a skinned window's skin loads: the popup is made once, takes
// each skin's card ("dlgTaskNotifier.bmp") and exit button, and slides in after each load; a
// skin without a card shows no popup. At start-up the window is drawn first and the popup
// follows its first frame, since the popup's page view takes a few hundred milliseconds to
// start; the load's work folder is kept until then. Inside the window (Wayland) the popup is part
// of the window from the start, since adding a page view to a shown window makes it draw anew.
class CSkinNotifier {
public:
    // Builds the popup's buttons from the skin description, once the popup has its card.
    using ButtonReader = std::function<void()>;

    explicit CSkinNotifier(QWidget& window);
    ~CSkinNotifier();
    CSkinNotifier(const CSkinNotifier&) = delete;
    CSkinNotifier& operator=(const CSkinNotifier&) = delete;

    // Before the window's elements are built from the skin unpacked in folder.
    void BeginLoad(const QString& folder, const QString& skinName, ButtonReader readButtons);
    // After they are built.
    void EndLoad();
    // Takes the load's work folder when the popup still has to read from it; false when the
    // caller may remove it now.
    bool KeepFolder(const QString& folder);
    // The window's first frame is on its way to the screen.
    void OnWindowPainted();
    void Hide();
    // Sends a popup that is out back, as its exit button does.
    void SlideOut();

    // Null until the first popup is made.
    CTaskNotifierDlg* Popup() const { return m_wndNotifier.get(); }

private:
    // Makes the popup or hides it, and gives it the card; false when the skin has none.
    bool Prepare();
    void StartPending();

    QWidget& m_window;
    std::unique_ptr<CTaskNotifierDlg> m_wndNotifier;
    QString m_strFolder, m_strSkinName;
    ButtonReader m_readButtons;
    bool m_bNow = false;     // the popup belongs to this load
    bool m_bCard = false;    // the load's skin has a card
    bool m_bPending = false; // the popup waits for the window's first frame
    QString m_strKeptFolder; // the start-up load's work folder, kept for that popup
};
