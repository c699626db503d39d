/*
 * Draws a scroll bar and turns mouse input into moves of a list's own vertical scroll bar, which
 * stays the one holder of the position. Steps and pages go to that bar as slider actions, then
 * SyncToList reads the result back and places the thumb. A drag works the other way: the thumb
 * moves first and the row is worked out from it. The three lit flags serve both as hover highlight
 * and as the record of what is pressed, so press, move, release and the timers all depend on them.
 */
#include "CSkinScrollBar.h"

#include "SkinImage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

CSkinScrollBar::CSkinScrollBar(QWidget* parent) : QWidget(parent)
{
    m_timerDelay.setInterval(250);
    m_timerRepeat.setInterval(50);
    connect(&m_timerDelay, &QTimer::timeout, this, &CSkinScrollBar::OnDelay);
    connect(&m_timerRepeat, &QTimer::timeout, this, &CSkinScrollBar::OnRepeat);
    // Moves must arrive with no button down too, or Move could not light the part under the
    // pointer.
    setMouseTracking(true);
}

void CSkinScrollBar::SetBarBitmaps(const QStringList& paths)
{
    // A list of paths that is too short leaves the remaining images null instead of reading past
    // its end.
    const auto load = [&](int i) { return i < paths.size() ? SkinImage::Load(this, paths[i]) : QImage(); };
    // In pairs: a pair's size is recorded only when both of its images load.
    const auto pair = [&](int i, QImage& normal, QImage& active, QSize& size) {
        normal = load(i);
        active = load(i + 1);
        if (!normal.isNull() && !active.isNull())
            size = normal.size();
    };
    pair(1, m_bmpUpArrow, m_bmpUpArrowActive, m_szUpArrow);
    pair(3, m_bmpDownArrow, m_bmpDownArrowActive, m_szDownArrow);
    pair(5, m_bmpBarThumb, m_bmpBarThumbActive, m_szThumb);
    m_bmpTrack = load(0);
    if (!m_bmpTrack.isNull())
        m_szTrack = m_bmpTrack.size();
    // The up arrow sets both the thumb's starting place and the bar's width, so this must follow
    // the loading of the pairs.
    m_nThumbTop = m_szUpArrow.height();
    m_nBarWidth = m_szUpArrow.width();
}

QRect CSkinScrollBar::DownRect() const
{
    return QRect(0, height() - m_szDownArrow.height(), m_szDownArrow.width(), m_szDownArrow.height());
}

// The pointer to the list turns null when the list is destroyed; position and limit then read 0
// and the bar paints as one that cannot scroll.
int CSkinScrollBar::ListPosition() const { return m_pOwnerList ? m_pOwnerList->verticalScrollBar()->value() : 0; }
int CSkinScrollBar::ListLimit() const { return m_pOwnerList ? m_pOwnerList->verticalScrollBar()->maximum() : 0; }

void CSkinScrollBar::ClampThumb()
{
    const int h = height();
    if (m_nThumbTop + m_szThumb.height() > h - m_szDownArrow.height())
        m_nThumbTop = h - m_szDownArrow.height() - m_szThumb.height();
    // Tested after the bottom end, so in a bar too short for all its parts the thumb stays against
    // the up arrow.
    if (m_nThumbTop < m_szUpArrow.height())
        m_nThumbTop = m_szUpArrow.height();
}

void CSkinScrollBar::SyncToList()
{
    const int limit = ListLimit();
    const int travel = height() - (m_szUpArrow.height() + m_szDownArrow.height() + m_szThumb.height());
    if (limit == 0) {
        m_nThumbTop = m_szUpArrow.height();
    } else {
        // With a height of 200, arrows of 16 and a thumb of 30, travel is 138; a limit of 69 gives
        // 2 pixels per row, so row 10 puts the thumb at 16 + 20 = 36.
        m_dPixelsPerLine = double(travel) / limit;
        m_nThumbTop = m_szUpArrow.height() + int(ListPosition() * m_dPixelsPerLine);
    }
    ClampThumb();
    update();
}

void CSkinScrollBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ToQColor(m_crBarBack));
    if (ListLimit() == 0)
        return; // a list that cannot scroll shows only the background
    if (!m_bmpTrack.isNull())
        p.drawImage(QRect(0, 0, m_nBarWidth, height()), m_bmpTrack);
    p.drawImage(QPoint(0, 0), m_bUpLit ? m_bmpUpArrowActive : m_bmpUpArrow);
    p.drawImage(QPoint(0, height() - m_szDownArrow.height()), m_bDownLit ? m_bmpDownArrowActive : m_bmpDownArrow);
    p.drawImage(QPoint(0, m_nThumbTop), m_bThumbLit ? m_bmpBarThumbActive : m_bmpBarThumb);
}

void CSkinScrollBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pt = event->position().toPoint();
    if (ThumbRect().contains(pt)) {
        m_bThumbLit = true;
    } else if (DownRect().contains(pt)) {
        m_bDownLit = true;
        // The press itself scrolls nothing: a quick click steps once on release, and a held arrow
        // steps when the repeat timer runs.
        m_timerDelay.start();
    } else if (UpRect().contains(pt)) {
        m_bUpLit = true;
        m_timerDelay.start();
    }
    update();
}

void CSkinScrollBar::PassedMove(const QPoint& point, Qt::MouseButtons buttons) { Move(point, buttons); }

void CSkinScrollBar::mouseMoveEvent(QMouseEvent* event) { Move(event->position().toPoint(), event->buttons()); }

void CSkinScrollBar::Move(const QPoint& pt, Qt::MouseButtons buttons)
{
    if ((buttons & Qt::LeftButton) && m_bThumbLit) {
        // The thumb follows the pointer; the list follows by whole rows.
        m_nThumbTop = pt.y() - m_szThumb.height() / 2;
        const int limit = ListLimit();
        if (limit != 0 && m_pOwnerList) {
            m_dPixelsPerLine = double(height() - m_szUpArrow.height() - m_szDownArrow.height() - m_szThumb.height()) / limit;
            // The difference from the current row, since it is added to the bar's value below. At
            // 2 pixels per row and an up arrow of 16, a thumb top of 56 means row 20; from row 10
            // that is 10 lines.
            const int lines = int((m_nThumbTop - m_szUpArrow.height()) / m_dPixelsPerLine) - ListPosition();
            QScrollBar* bar = m_pOwnerList->verticalScrollBar();
            bar->setValue(bar->value() + lines);
        }
        ClampThumb();
    } else {
        // This also runs with the button held on an arrow, so sliding off it unlights it and
        // pauses the repeat, and sliding back resumes it.
        m_bThumbLit = ThumbRect().contains(pt);
        m_bDownLit = DownRect().contains(pt);
        m_bUpLit = UpRect().contains(pt);
    }
    update();
}

void CSkinScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pt = event->position().toPoint();
    // A drag can leave the thumb between two rows; this puts it on the list's row before the tests
    // below use its rectangle.
    SyncToList();
    m_timerRepeat.stop();
    if (UpRect().contains(pt) && m_bUpLit)
        LineUp();
    else if (DownRect().contains(pt) && m_bDownLit)
        LineDown();
    else if (!ThumbRect().contains(pt) && !UpRect().contains(pt) && !DownRect().contains(pt) && !m_bThumbLit)
        m_nThumbTop < pt.y() ? PageDown() : PageUp();
    // Cleared last, because the choice above needs the flags: a lit thumb means a drag is ending,
    // which must not turn a page.
    m_bUpLit = m_bDownLit = m_bThumbLit = false;
    update();
}

void CSkinScrollBar::OnDelay()
{
    if (m_bDownLit || m_bUpLit) {
        m_timerDelay.stop();
        m_timerRepeat.start();
    }
}

void CSkinScrollBar::OnRepeat()
{
    // An arrow is also lit by mere hovering, so the real button state decides whether to step.
    const bool held = QApplication::mouseButtons() & Qt::LeftButton;
    if (m_bDownLit && held)
        LineDown();
    if (m_bUpLit && held)
        LineUp();
}

namespace {
void Step(QAbstractItemView* list, QAbstractSlider::SliderAction action)
{
    if (list)
        list->verticalScrollBar()->triggerAction(action);
}
} // namespace

void CSkinScrollBar::LineUp()
{
    Step(m_pOwnerList, QAbstractSlider::SliderSingleStepSub);
    SyncToList();
}

void CSkinScrollBar::LineDown()
{
    Step(m_pOwnerList, QAbstractSlider::SliderSingleStepAdd);
    SyncToList();
}

void CSkinScrollBar::PageUp()
{
    Step(m_pOwnerList, QAbstractSlider::SliderPageStepSub);
    SyncToList();
}

void CSkinScrollBar::PageDown()
{
    Step(m_pOwnerList, QAbstractSlider::SliderPageStepAdd);
    SyncToList();
}
