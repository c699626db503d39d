#pragma once
#include <optional>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class CHtmlCtrl;
class CSkinButton;

// The small skinned popup that slides out of the taskbar edge of the screen after each skin load,
// stays, and slides back; a web page sits inside it. Where a client cannot place a window on the
// screen (Wayland), it slides out of the bottom edge of the window that owns it, inside that window.
class CTaskNotifierDlg : public QWidget {
    Q_OBJECT
public:
    enum State { Hidden = 0, SlidingIn = 1, Shown = 2, SlidingOut = 3 };
    enum Edge { Top = 1, Left = 2, Right = 3, Bottom = 4 };

    // inside: slide within owner instead of on the screen.
    CTaskNotifierDlg(QWidget* owner, bool inside);
    ~CTaskNotifierDlg() override;

    static bool ScreenPlacementPossible();
    bool IsInside() const { return m_pClip != nullptr; }

    bool LoadSkinBitmap(const QString& path, int red, int green, int blue);
    void ShowNotifier(uint32_t showTime, uint32_t stayTime, uint32_t hideTime);
    void HideNotifier();
    void OnTaskButtonClicked(const QString& name);
    // A press in the page, the exit button, or the page's own time asks for this.
    void SlideOut();

    // The shape of a key-coloured bitmap: its width rounded down to a multiple of 4, without the
    // pixels of the key.
    static std::optional<QRegion> ColourKeyRegion(const QImage& bitmap, QRgb key);
    static Edge FindEdge(const QRect& workArea, const QRect& screen);

    // Where the popup slides: the work area and the whole screen (or the owner's rectangle twice).
    std::function<std::pair<QRect, QRect>()> m_areas;
    CHtmlCtrl* Html() const { return m_wndHtml.get(); }

    // The popup's exit button, made by the skinned window from its skin; the popup owns it.
    void SetTaskButton(std::unique_ptr<CSkinButton> button);
    CSkinButton* TaskButton() const { return m_pTaskButton.get(); }
    QImage m_bmpSkin;
    QRegion m_hSkinRegion;
    int m_nSkinWidth = 0, m_nSkinHeight = 0;
    bool m_bMouseOver = false;
    int m_nSlideState = Hidden;
    uint32_t m_dwShowTime = 0, m_dwStayTime = 0, m_dwHideTime = 0, m_dwShowStepTime = 0, m_dwHideStepTime = 0;
    int m_nStartX = 0, m_nStartY = 0, m_nCurX = 0, m_nCurY = 0;
    int m_nEdge = 0;
    int m_nStep = 1;
    // Timer 1 slides in, timer 2 is the stay, timer 3 slides out.
    QTimer m_timer1, m_timer2, m_timer3;

    void OnTimer1();
    void OnTimer2();
    void OnTimer3();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPoint ShownPosition(const QRect& work, int edge) const;
    void MoveTo(int x, int y);
    // Inside the owner: shows the clip over area, a child window of the owner's window.
    void ShowClip(const QRect& area);
    // One step of the slide toward (x, y) along the edge's axis; false when there.
    bool StepTo(int x, int y);

    QPointer<QWidget> m_pOwner;
    // Inside the owner only: the window the popup slides within.
    std::unique_ptr<QWidget> m_pClip;
    std::unique_ptr<CSkinButton> m_pTaskButton;
    std::unique_ptr<CHtmlCtrl> m_wndHtml;
};
