/*
 * Turns a strip image into four pictures, and pointer, key and focus events into a choice among
 * them and a call to OnClick. Loading fills m_raw and KeyImages derives the drawn pictures from
 * it, so the colour and the strip may be set in either order. The event handlers keep the hover,
 * press and focus flags and ask for a repaint, and CurrentImage reads the flags when painting.
 * Derived buttons change OnClick and HoverWhileChecked and keep the rest.
 */
#include "CSkinButton.h"

#include "ISkinHost.h"
#include "SkinImage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Buttons light while any window of the program is active, such as the settings dialog beside
// the recorder, not only their own.
bool ProgramIsActive() { return QApplication::activeWindow() != nullptr; }

} // namespace

CSkinButton::CSkinButton(QWidget* parent) : QWidget(parent)
{
    // Moves must arrive with no button held, since mouseMoveEvent lights a button that enterEvent
    // left dark.
    setMouseTracking(true);
    // Tab reaches it; a click does not take focus from a field.
    setFocusPolicy(Qt::TabFocus);
}

void CSkinButton::SetTransparentColor(COLORREF colour)
{
    m_crTransparent = colour;
    // Starts again from the unkeyed slices, so nothing of the previous colour's keying remains.
    KeyImages();
}

bool CSkinButton::LoadBitmapStrip(const QString& path, const CRect& rect)
{
    // The button takes its place even when the image then fails to load; in that case the earlier
    // pictures stay.
    setGeometry(rect.ToQRect());
    const QImage strip = SkinImage::Load(this, path);
    if (strip.isNull())
        return false;
    // Whole pixels only: a strip 103 wide gives slices of 25, and its last 3 columns are not used.
    const int slice = strip.width() / 4;
    const QSize size(std::max(rect.Width(), 0), std::max(rect.Height(), 0));
    for (int i = 0; i < 4; ++i) {
        QImage part = strip.copy(i * slice, 0, slice, strip.height());
        // A stretching copy picks the nearest source pixel; so does a fast scale.
        m_raw[i] = size.isEmpty() || part.isNull() ? QImage()
                                                   : part.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    KeyImages();
    return true;
}

void CSkinButton::KeyImages()
{
    m_bmpNormal = SkinImage::Keyed(m_raw[0], m_crTransparent);
    m_bmpHover = SkinImage::Keyed(m_raw[1], m_crTransparent);
    m_bmpDown = SkinImage::Keyed(m_raw[2], m_crTransparent);
    m_bmpDisabled = SkinImage::Keyed(m_raw[3], m_crTransparent);
    update();
}

void CSkinButton::SetChecked(bool checked)
{
    // Changes the look alone; OnClick is not called, so the host hears of no click.
    if (m_bChecked == checked)
        return;
    m_bChecked = checked;
    update();
}

void CSkinButton::SetTipText(const QString& text, bool activate)
{
    setToolTip(activate ? text : QString());
}

// The order of the tests decides. A two-state button shows only down or normal, whatever the
// pointer does. Otherwise a checked button shows down until it is hovered, then hover, and down
// again while pressed. The disabled picture comes late, so a button that is both checked and
// disabled, with no hover, still shows down.
const QImage& CSkinButton::CurrentImage() const
{
    if (m_bTwoState)
        return m_bChecked ? m_bmpDown : m_bmpNormal;
    if (m_bChecked && !m_bHover)
        return m_bmpDown;
    if (IsPressedLook())
        return m_bmpDown;
    if (m_bHover)
        return m_bmpHover;
    if (!isEnabled())
        return m_bmpDisabled;
    return m_bmpNormal;
}

void CSkinButton::paintEvent(QPaintEvent*)
{
    const QImage& image = CurrentImage();
    if (image.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, image);
    // The ring lies one pixel inside the edge, so its two-pixel pen is not cut off.
    if (ShowsFocusRing()) {
        // Black under white dashes: seen on a light skin and on a dark one.
        const QRectF ring = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2));
        p.drawRoundedRect(ring, 4, 4);
        p.setPen(QPen(Qt::white, 2, Qt::DashLine));
        p.drawRoundedRect(ring, 4, 4);
    }
}

void CSkinButton::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // A held key clicks once: its repeats, and keys with a modifier, go on to the base class.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()
        && event->modifiers() == Qt::NoModifier) {
        if (isEnabled())
            OnClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Any reason but the mouse counts as the keyboard, so focus set by code shows the ring too.
void CSkinButton::focusInEvent(QFocusEvent* event)
{
    // A window that comes back keeps the ring it had.
    if (event->reason() != Qt::ActiveWindowFocusReason)
        m_bKeyboardFocus = event->reason() != Qt::MouseFocusReason;
    update();
    QWidget::focusInEvent(event);
}

void CSkinButton::focusOutEvent(QFocusEvent* event)
{
    // The keyboard flag is kept; ShowsFocusRing also asks for the focus, so the ring still
    // disappears.
    update();
    QWidget::focusOutEvent(event);
}

void CSkinButton::Light(bool on)
{
    if (m_bHover == on)
        return;
    m_bHover = on;
    update();
}

void CSkinButton::enterEvent(QEnterEvent*)
{
    // Recorded before the early returns, because the pressed look depends on it even when the
    // button stays unlit.
    m_bPointerInside = true;
    if (!HoverWhileChecked() && m_bChecked)
        return;
    // A drag that began elsewhere does not light the button.
    if ((QApplication::mouseButtons() & Qt::LeftButton) && !m_bHover)
        return;
    if (ProgramIsActive())
        Light(true);
}

void CSkinButton::leaveEvent(QEvent*)
{
    m_bPointerInside = false;
    Light(false);
}

void CSkinButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bPressed = true;
    m_bPointerInside = true;
    update();
}

void CSkinButton::mouseMoveEvent(QMouseEvent* event)
{
    // During a press Qt keeps sending moves from outside the widget, so the position has to be
    // tested here.
    const bool inside = rect().contains(event->position().toPoint());
    if (inside != m_bPointerInside) {
        m_bPointerInside = inside;
        if (!inside)
            Light(false); // dragged off: unlit, though the press still belongs to the button
        update();
    }
    // Catches up where enterEvent refused, for example when a drag from elsewhere ended over the
    // button or the program became active under a resting pointer.
    if (inside && !m_bHover && !m_bPressed && !(event->buttons() & Qt::LeftButton)
        && (HoverWhileChecked() || !m_bChecked) && ProgramIsActive())
        Light(true);
}

void CSkinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressed = m_bPressed;
    // Cleared wherever the release falls, so a press that ends outside is cancelled and leaves
    // nothing behind.
    m_bPressed = false;
    update();
    if (!wasPressed || !rect().contains(event->position().toPoint()))
        return;
    // Unlit before the click, so a button that becomes checked shows its down picture at once
    // instead of hover. OnClick runs last, with the flags settled.
    m_bHover = false;
    OnClick();
}

void CSkinButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void CSkinButton::OnClick()
{
    // With no host found, a click does nothing.
    if (ISkinHost* host = ISkinHost::Of(this))
        host->ButtonClicked(m_nIndex);
}
