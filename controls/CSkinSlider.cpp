/*
 * Draws a slider and converts between positions and pixels along its axis. PixelOfPos places the
 * thumb's centre for painting, and PosOfPixel turns a pointer place back into a position; both use
 * the length left over once the thumb is taken off. Mouse presses and moves go through DragTo,
 * which sets the position and then tells the host. Loading the thumb also sizes the slider, so the
 * channel and the transparent colour have to be set before it.
 */
#include "CSkinSlider.h"

#include "ISkinHost.h"
#include "SkinImage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

CSkinSlider::CSkinSlider(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

bool CSkinSlider::LoadChannelBitmap(const QString& path)
{
    const QImage channel = SkinImage::Load(this, path);
    if (channel.isNull()) {
        m_bmpChannel = QImage();
        return false;
    }
    m_bmpChannel = channel;
    m_nChannelWidth = channel.width();
    m_nChannelHeight = channel.height();
    m_bHasChannel = true;
    return true;
}

void CSkinSlider::SizeTo(int width, int height)
{
    // Length reads these stored values, not the widget's own size, so the pixel mapping follows
    // only sizes set through here.
    m_nWidth = width;
    m_nHeight = height;
    resize(width, height);
}

bool CSkinSlider::LoadThumbBitmaps(const QString& path, const QString& activePath, bool masked)
{
    const QImage thumb = SkinImage::Load(this, path);
    m_bMaskedThumb = masked;
    const auto fail = [&] {
        m_bmpThumb = m_bmpThumbActive = QImage();
        m_bHasThumb = m_bHasActiveThumb = false;
        SizeTo(m_nChannelWidth, m_nChannelHeight);
        return false;
    };
    if (thumb.isNull())
        return fail();
    QImage active;
    if (!activePath.isEmpty()) {
        active = SkinImage::Load(this, activePath);
        if (active.isNull())
            return fail(); // the thumb goes too: no thumb is shown
    }
    // Keying happens once, with the colour held at this moment; a colour set later does not reach
    // thumbs already loaded.
    const auto prepare = [&](const QImage& img) { return masked ? SkinImage::Keyed(img, m_crTransparent) : img; };
    m_bmpThumb = prepare(thumb);
    // Without an active path this image is null and stays null, and the normal thumb is then drawn
    // during drags as well.
    m_bmpThumbActive = prepare(active);
    m_bHasActiveThumb = !active.isNull();
    m_nThumbWidth = thumb.width();
    m_nThumbHeight = thumb.height();
    m_bHasThumb = true;
    SizeTo(std::max(m_nChannelWidth, m_nThumbWidth), std::max(m_nChannelHeight, m_nThumbHeight));
    return true;
}

void CSkinSlider::SetRangeMin(int32_t min, bool redraw)
{
    m_nMin = min;
    if (redraw)
        update();
}

void CSkinSlider::SetRangeMax(int32_t max, bool redraw)
{
    m_nMax = max;
    if (redraw)
        update();
}

void CSkinSlider::SetRange(int32_t min, int32_t max, bool redraw)
{
    // No redraw for the first half, so the pair causes one repaint request at most.
    SetRangeMin(min, false);
    SetRangeMax(max, redraw);
}

void CSkinSlider::SetPos(int32_t pos)
{
    m_nPos = std::max(std::min(pos, m_nMax), m_nMin);
    update();
}

void CSkinSlider::ShowFocusRect(bool show, bool redraw)
{
    m_bShowFocusRect = show;
    if (redraw)
        update();
}

void CSkinSlider::Enable(bool enable)
{
    // The slider's own flag, separate from the widget's enabled state; when it is off, the thumb
    // and the focus frame are not drawn.
    m_bEnabled = enable;
    // A disabled slider ignores the mouse release, so a drag still marked as running would go on
    // once it is enabled again.
    if (!enable)
        m_bDragging = false;
    update();
}

void CSkinSlider::SetTipText(const QString& text, bool activate) { setToolTip(activate ? text : QString()); }

// An empty range or a thumb as long as the slider would divide by zero; both then pin the thumb
// to the start.
int CSkinSlider::PixelOfPos(int32_t pos) const
{
    const int span = Length() - ThumbLength();
    // Taken as doubles because the distance between two 32-bit limits may not fit in 32 bits.
    const double range = double(m_nMax) - double(m_nMin);
    if (range <= 0 || span <= 0)
        return ThumbLength() / 2;
    // For a length of 220, a thumb of 20 and a range of 0 to 100, span is 200, so position 25 lies
    // at 50 + 10 = pixel 60.
    return int(span * (double(pos) - m_nMin) / range) + ThumbLength() / 2;
}

int32_t CSkinSlider::PosOfPixel(int pixel) const
{
    const int span = Length() - ThumbLength();
    if (span <= 0)
        return m_nMin;
    // Undoes PixelOfPos: with the same sizes, pixel 60 gives 50 / 200 * 100 = 25. The fraction is
    // cut off, so pixel 61 gives 25 too.
    return int32_t(m_nMin + double(pixel - ThumbLength() / 2) / span * (double(m_nMax) - m_nMin));
}

void CSkinSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // One centre serves both channel and thumb, so the end of the fill lies under the thumb.
    const int P = PixelOfPos(m_nPos);
    if (m_bHasChannel) {
        if (m_bNeedBackground) {
            m_bmpBackground = SkinImage::BackgroundUnder(this);
            // Stays set while there is no background to copy, so that the next paint tries again.
            m_bNeedBackground = m_bmpBackground.isNull();
        }
        if (!m_bmpBackground.isNull())
            p.drawImage(0, 0, m_bmpBackground);
        if (!m_bVertical) {
            const int y0 = m_nThumbHeight ? std::abs(m_nThumbHeight - m_nChannelHeight) / 2 : 0;
            // A centre at pixel 60 shows the first 60 columns of the channel. The picture is
            // cropped, not squeezed.
            p.drawImage(QPoint(0, y0), m_bmpChannel, QRect(0, 0, std::max(P, 0), m_nChannelHeight));
        } else {
            const int x0 = m_nThumbWidth ? std::abs(m_nThumbWidth - m_nChannelWidth) / 2 : 0;
            // An upright slider fills from the centre down to the channel's lower end.
            p.drawImage(QPoint(x0, P), m_bmpChannel, QRect(0, P, m_nChannelWidth, m_nChannelHeight - P));
        }
    }
    if (m_bHasThumb && m_bEnabled) {
        const QImage& thumb = (m_bHasActiveThumb && m_bDragging) ? m_bmpThumbActive : m_bmpThumb;
        const QPoint corner = m_bVertical ? QPoint(0, P - m_nThumbHeight / 2) : QPoint(P - m_nThumbWidth / 2, 0);
        p.drawImage(corner, thumb);
    }
    if (m_bShowFocusRect && hasFocus() && m_bEnabled) {
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        // A one-pixel pen draws the right and bottom edges just outside the rectangle, so it is
        // made one smaller to stay visible.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CSkinSlider::DragTo(const QPoint& point)
{
    const int half = ThumbLength() / 2;
    const int along = m_bVertical ? point.y() : point.x();
    // The pointer is held to places the thumb's centre can reach. The inner maximum keeps the
    // upper bound from falling below the lower one, which std::clamp does not allow.
    SetPos(PosOfPixel(std::clamp(along, half, std::max(half, Length() - half))));
    // Told after SetPos, so the host receives the position as limited to the range.
    if (ISkinHost* host = ISkinHost::Of(this))
        host->SliderChanged(m_nIndex, m_nPos);
}

void CSkinSlider::mousePressEvent(QMouseEvent* event)
{
    if (!m_bEnabled || event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    m_bDragging = true;
    DragTo(event->position().toPoint());
    update();
}

void CSkinSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging && m_bEnabled)
        DragTo(event->position().toPoint());
}

void CSkinSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bEnabled || event->button() != Qt::LeftButton)
        return;
    m_bDragging = false;
    update();
}

// Keys change the position through SetPos, which limits it, so stepping past either end stays at
// that end.
void CSkinSlider::keyPressEvent(QKeyEvent* event)
{
    if (!m_bEnabled)
        return;
    switch (event->key()) {
    case Qt::Key_PageUp: SetPos(m_nPos - m_nPage); break;
    case Qt::Key_PageDown: SetPos(m_nPos + m_nPage); break;
    case Qt::Key_End: SetPos(m_nMax); break;
    case Qt::Key_Home: SetPos(m_nMin); break;
    case Qt::Key_Left:
    case Qt::Key_Up: SetPos(m_nPos - 1); break;
    case Qt::Key_Right:
    case Qt::Key_Down: SetPos(m_nPos + 1); break;
    // Other keys go to the base class, which passes them on to the parent; returning here skips
    // the accept below.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void CSkinSlider::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The dotted frame depends on having the focus, so it is repainted on gaining and on losing
    // it.
    update();
}

void CSkinSlider::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
