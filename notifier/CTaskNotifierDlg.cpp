#include "CTaskNotifierDlg.h"

#include "CHtmlCtrl.h"
#include "controls/CSkinButton.h"
#include "controls/SkinImage.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

// The popup is never a widget of the recorder window: Qt draws every window whose widget tree
// holds the page view through OpenGL, from then on, and the recorder window must not pay that.
// On the screen the popup is a window of its own; inside the owner it slides within a clip window
// that is a child window of the owner's (a subsurface under Wayland), composed on its own.
CTaskNotifierDlg::CTaskNotifierDlg(QWidget* owner, bool inside) : m_pOwner(owner)
{
    if (inside) {
        m_pClip = std::make_unique<QWidget>();
        m_pClip->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        m_pClip->setAttribute(Qt::WA_TranslucentBackground);
        m_pClip->setAttribute(Qt::WA_QuitOnClose, false);
        m_pClip->setAccessibleName(tr("skinrec notification"));
        setParent(m_pClip.get());
    } else {
        setAttribute(Qt::WA_QuitOnClose, false);
        // Never takes the focus from what the user is doing.
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
        // Its own name, so that nothing takes it for the recorder window.
        setWindowTitle(tr("skinrec notification"));
    }
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
    m_areas = [this]() -> std::pair<QRect, QRect> {
        if (IsInside() && m_pOwner)
            return {m_pOwner->rect(), m_pOwner->rect()};
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? std::pair{screen->availableGeometry(), screen->geometry()} : std::pair{QRect(), QRect()};
    };
    connect(&m_timer1, &QTimer::timeout, this, &CTaskNotifierDlg::OnTimer1);
    connect(&m_timer2, &QTimer::timeout, this, &CTaskNotifierDlg::OnTimer2);
    connect(&m_timer3, &QTimer::timeout, this, &CTaskNotifierDlg::OnTimer3);

    m_wndHtml = std::make_unique<CHtmlCtrl>(this);
    m_wndHtml->setAccessibleName(tr("What the skin says"));
    // A page view made anew in the clip window, a subsurface under Wayland, is untried: there
    // the page rests frozen, as it did before the view went with the popup.
    m_wndHtml->KeepViewWhileResting(inside);
    connect(m_wndHtml.get(), &CHtmlCtrl::pressed, this, &CTaskNotifierDlg::SlideOut, Qt::QueuedConnection);
    // Nothing else ends the shown state: the page's own time does.
    connect(m_wndHtml.get(), &CHtmlCtrl::pageTimeUp, this, &CTaskNotifierDlg::SlideOut);
    m_wndHtml->Navigate(QStringLiteral(SKINREC_NOTIFIER_URL));
}

CTaskNotifierDlg::~CTaskNotifierDlg()
{
    // Out of the clip before it goes, or the clip would delete this popup a second time.
    if (m_pClip) {
        setParent(nullptr);
        m_pClip.reset();
    }
}

void CTaskNotifierDlg::SetTaskButton(std::unique_ptr<CSkinButton> button)
{
    m_pTaskButton = std::move(button);
    if (m_pTaskButton)
        m_pTaskButton->show();
}

bool CTaskNotifierDlg::ScreenPlacementPossible() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

std::optional<QRegion> CTaskNotifierDlg::ColourKeyRegion(const QImage& bitmap, QRgb key)
{
    const int w4 = bitmap.width() & ~3;
    return SkinImage::KeptRegion(bitmap.copy(0, 0, w4, bitmap.height()), RGB(qRed(key), qGreen(key), qBlue(key)));
}

bool CTaskNotifierDlg::LoadSkinBitmap(const QString& path, int red, int green, int blue)
{
    const QImage image = SkinImage::Load(path);
    std::optional<QRegion> shape;
    const bool keyed = red != -1 && green != -1 && blue != -1;
    if (!image.isNull() && keyed)
        shape = ColourKeyRegion(image, qRgb(red & 0xFF, green & 0xFF, blue & 0xFF));
    if (image.isNull() || (keyed && !shape))
        return false;
    m_bmpSkin = image;
    m_nSkinWidth = image.width();
    m_nSkinHeight = image.height();
    if (keyed) {
        m_hSkinRegion = *shape;
        // The key colour is also painted transparent: Wayland takes a mask for input only.
        m_bmpSkin = SkinImage::Keyed(image, RGB(red & 0xFF, green & 0xFF, blue & 0xFF));
        setMask(m_hSkinRegion);
    }
    if (m_wndHtml)
        m_wndHtml->setGeometry(QRect(10, 30, std::max(0, m_nSkinWidth - 20), std::max(0, m_nSkinHeight - 40)));
    update();
    return true;
}

CTaskNotifierDlg::Edge CTaskNotifierDlg::FindEdge(const QRect& work, const QRect& screen)
{
    if (work.width() < screen.width())
        return work.left() == screen.left() ? Right : Left;
    if (work.height() < screen.height() && work.top() != screen.top())
        return Top;
    return Bottom;
}

QPoint CTaskNotifierDlg::ShownPosition(const QRect& work, int edge) const
{
    const int right = work.x() + work.width(), bottom = work.y() + work.height();
    switch (edge) {
    case Top: return {right - m_nSkinWidth, work.y()};
    case Left: return {work.x(), bottom - m_nSkinHeight};
    case Right: return {right - m_nSkinWidth, bottom - m_nSkinHeight};
    default: return {right - m_nSkinWidth, bottom - m_nSkinHeight};
    }
}

void CTaskNotifierDlg::ShowNotifier(uint32_t showTime, uint32_t stayTime, uint32_t hideTime)
{
    m_dwShowTime = showTime;
    m_dwStayTime = stayTime;
    m_dwHideTime = hideTime;
    const auto [work, screen] = m_areas();
    const Edge edge = FindEdge(work, screen);
    const int right = work.x() + work.width(), bottom = work.y() + work.height();
    switch (m_nSlideState) {
    case Hidden: {
        const bool vertical = edge == Top || edge == Bottom;
        if (IsInside()) // each step repaints the popup's own window: one step a display frame
            m_nStep = std::max(1, (vertical ? m_nSkinHeight : m_nSkinWidth) * 16 / int(std::max(showTime, 16u)));
        const int span = (vertical ? m_nSkinHeight : m_nSkinWidth) / std::max(1, m_nStep);
        if (span == 0)
            return; // no bitmap: nothing to slide
        // The page's view first: a window that takes in a page view is made anew, and its place
        // among the windows is set after.
        if (m_wndHtml)
            m_wndHtml->Wake();
        // Still the recorder's own secondary window for the window manager, as a child would be.
        if (!IsInside() && m_pOwner && m_pOwner->windowHandle()) {
            winId();
            windowHandle()->setTransientParent(m_pOwner->windowHandle());
        }
        if (m_pClip)
            ShowClip(QRect(ShownPosition(work, edge), QSize(m_nSkinWidth, m_nSkinHeight)) & work);
        show();
        raise();
        m_dwShowStepTime = showTime / uint32_t(span);
        m_dwHideStepTime = hideTime / uint32_t(span);
        m_nEdge = edge;
        switch (edge) {
        case Top: m_nStartX = right - m_nSkinWidth, m_nStartY = work.y() - m_nSkinHeight; break;
        case Left: m_nStartX = work.x() - m_nSkinWidth, m_nStartY = bottom - m_nSkinHeight; break;
        case Right: m_nStartX = right, m_nStartY = bottom - m_nSkinHeight; break;
        case Bottom: m_nStartX = right - m_nSkinWidth, m_nStartY = bottom; break;
        }
        m_nCurX = m_nStartX;
        m_nCurY = m_nStartY;
        MoveTo(m_nCurX, m_nCurY);
        m_timer1.start(int(m_dwShowStepTime));
        break;
    }
    case SlidingIn: update(); break;
    case Shown:
        update();
        m_timer2.start(int(m_dwStayTime));
        break;
    case SlidingOut: {
        m_timer3.stop();
        m_timer2.start(int(m_dwStayTime));
        const QPoint shown = ShownPosition(work, edge);
        if (edge == Top || edge == Bottom)
            m_nCurY = shown.y();
        else
            m_nCurX = shown.x();
        MoveTo(m_nCurX, m_nCurY);
        update();
        break;
    }
    }
}

namespace {
// Moves cur one step toward target; false when it is already there.
bool StepToward(int& cur, int target, int step)
{
    if (cur == target)
        return false;
    cur = cur < target ? std::min(cur + step, target) : std::max(cur - step, target);
    return true;
}
} // namespace

bool CTaskNotifierDlg::StepTo(int x, int y)
{
    return m_nEdge == Top || m_nEdge == Bottom ? StepToward(m_nCurY, y, m_nStep) : StepToward(m_nCurX, x, m_nStep);
}

void CTaskNotifierDlg::OnTimer1()
{
    m_nSlideState = SlidingIn;
    const int dx = m_nEdge == Left ? m_nSkinWidth : m_nEdge == Right ? -m_nSkinWidth : 0;
    const int dy = m_nEdge == Top ? m_nSkinHeight : m_nEdge == Bottom ? -m_nSkinHeight : 0;
    if (!StepTo(m_nStartX + dx, m_nStartY + dy)) {
        m_timer1.stop();
        m_nSlideState = Shown;
        // Every slide-in stays the page's time from when it is fully in, not from a page load
        // that may lie long before.
        if (m_wndHtml)
            m_wndHtml->RestartPageTime();
    }
    MoveTo(m_nCurX, m_nCurY);
}

void CTaskNotifierDlg::OnTimer2()
{
    m_timer2.stop();
    m_timer3.start(int(m_dwHideStepTime));
}

void CTaskNotifierDlg::OnTimer3()
{
    m_nSlideState = SlidingOut;
    const bool complete = !StepTo(m_nStartX, m_nStartY);
    if (complete) {
        m_timer3.stop();
        HideNotifier();
    }
    MoveTo(m_nCurX, m_nCurY);
}

void CTaskNotifierDlg::HideNotifier()
{
    // Every timer, not only the current state's: a show while sliding out leaves the stay running
    // in state 3, which would otherwise slide a hidden popup out later.
    m_timer1.stop();
    m_timer2.stop();
    m_timer3.stop();
    if (m_wndHtml)
        m_wndHtml->StopPageTime();
    setGeometry(0, 0, 0, 0);
    hide();
    if (m_pClip)
        m_pClip->hide();
    if (m_wndHtml)
        m_wndHtml->Rest();
    m_nSlideState = Hidden;
}

void CTaskNotifierDlg::OnTaskButtonClicked(const QString& name)
{
    if (name == QLatin1String("TASKBUTTON_EXIT"))
        SlideOut();
}

void CTaskNotifierDlg::SlideOut()
{
    m_timer1.stop();
    m_timer3.start(int(m_dwHideStepTime));
}

void CTaskNotifierDlg::ShowClip(const QRect& area)
{
    // Its place never changes during a slide, so the compositor moves nothing: only the popup
    // moves inside it.
    m_pClip->setGeometry(area);
    if (m_pOwner) {
        QWidget* top = m_pOwner->window();
        top->winId();
        m_pClip->winId();
        if (QWindow* parent = top->windowHandle(); m_pClip->windowHandle()->parent() != parent)
            m_pClip->windowHandle()->setParent(parent);
    }
    m_pClip->show();
}

void CTaskNotifierDlg::MoveTo(int x, int y)
{
    if (!m_pClip) {
        setGeometry(x, y, m_nSkinWidth, m_nSkinHeight);
        return;
    }
    const QPoint at = QPoint(x, y) - m_pClip->pos();
    setGeometry(at.x(), at.y(), m_nSkinWidth, m_nSkinHeight);
    // Clicks on the see-through colour reach the window beneath, as they would outside.
    m_pClip->setMask(m_hSkinRegion.isEmpty() ? QRegion(geometry()) : m_hSkinRegion.translated(at));
}

void CTaskNotifierDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_bmpSkin.isNull())
        p.drawImage(0, 0, m_bmpSkin);
}

void CTaskNotifierDlg::enterEvent(QEnterEvent*)
{
    if (!m_bMouseOver) {
        m_bMouseOver = true;
        update();
    }
}

void CTaskNotifierDlg::leaveEvent(QEvent*)
{
    if (m_bMouseOver) {
        m_bMouseOver = false;
        update();
    }
}
