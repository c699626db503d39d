/*
 * Draws a recording's state, time, meters, file name and messages, and moves the meters on the
 * pacer's ticks. SetState starts the pacer; Tick fetches new peaks from the shared history, lets
 * the levels fall, and asks for the meters alone to be drawn again when a length changes by a
 * pixel. paintEvent then leaves the text as it is and notes the lengths drawn, which the next Tick
 * compares with. Outside a recording the ticks go on until both meters are at rest.
 */
#include "CStatusView.h"

#include "CSampleHistory.h"

#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>

CStatusView::CStatusView(CSampleHistory& history, QWidget* parent) : QWidget(parent), m_history(history)
{
    // The view takes no mouse input itself: Qt hands clicks over it to the widgets beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&m_pacer, &CFramePacer::frame, this, &CStatusView::Tick);
}

void CStatusView::SetState(State state)
{
    if (state == m_state)
        return; // told on every frame; only a change is drawn
    m_state = state;
    m_pacer.SetRunning(true); // the meters fall to rest after a recording, then it stops
    update();
}

QString CStatusView::StateText() const
{
    switch (m_state) {
    case State::Recording: return QStringLiteral("Recording");
    case State::Paused: return QStringLiteral("Paused");
    case State::Stopped: break;
    }
    return QStringLiteral("Stopped");
}

void CStatusView::Tick()
{
    // Sound arrives in bursts: between them the meters hold, rather than dip and jump back.
    const uint64_t written = m_history.Written();
    // Only a recording holds its meters. When paused or stopped, the ticks must go on without new
    // frames, or the meters would never fall.
    if (m_state == State::Recording && written == m_nSeen)
        return;
    m_nSeen = written;
    float peak[2];
    m_history.TakePeaks(peak[0], peak[1]);
    for (int c = 0; c < 2; ++c) {
        // Meters rise at once and fall gently.
        const float live = m_state == State::Recording ? peak[c] : 0.0f;
        // A level of 0.8 followed by steady peaks of 0.5 shows 0.68, 0.578, then 0.5.
        m_level[c] = std::max(live, m_level[c] * 0.85f);
    }
    // At 0.85 a tick, a full meter needs 43 ticks to get below a thousandth. The pacer then rests
    // until SetState sees another change.
    if (m_state != State::Recording && m_level[0] < 0.001f && m_level[1] < 0.001f) {
        m_level[0] = m_level[1] = 0.0f;
        m_pacer.SetRunning(false);
    }
    // Only a meter that moves by a pixel is drawn again; the text changes at most once a second.
    const QRect meters = MeterArea();
    const int shown[2] = {MeterWidth(meters, 0), MeterWidth(meters, 1)};
    if (shown[0] != m_nShownWidth[0] || shown[1] != m_nShownWidth[1])
        update(meters);
}

// Tick and paintEvent both measure here, so they round alike and an unchanged level never looks
// like a moved meter.
int CStatusView::MeterWidth(const QRect& meters, int channel) const
{
    return int(std::lround(meters.width() * std::min(1.0f, m_level[channel])));
}

void CStatusView::SetElapsed(double seconds)
{
    // Going from 59.2 to 59.9 draws nothing, reaching 60.0 does: the clock shows whole seconds
    // only.
    const bool changed = int(seconds) != int(m_seconds);
    m_seconds = seconds;
    if (changed)
        update();
}

QRect CStatusView::MeterArea() const
{
    if (m_szMeters != size()) { // asked thirty times a second: measured once per size
        m_szMeters = size();
        const QRect area = rect().adjusted(6, 4, -6, -4);
        // The height of 15 holds two bars 6 high, the second starting 9 below the first;
        // paintEvent must keep to it, as Tick has only this area drawn.
        m_rcMeters = QRect(area.left(), area.top() + QFontMetrics(Font()).height() + 4, area.width(), 15);
    }
    return m_rcMeters;
}

QFont CStatusView::Font() const
{
    QFont f = font();
    // A sixth of the height, held within 10 to 14 pixels: a view 72 high gets 12.
    f.setPixelSize(std::max(10, std::min(14, height() / 6)));
    f.setBold(true);
    return f;
}

void CStatusView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect area = rect().adjusted(6, 4, -6, -4);
    QFont f = Font();
    p.setFont(f);
    // Tick's own request covers just this area. If Qt joins it with a full update, the rectangle
    // is larger and the text is drawn too.
    const bool metersOnly = MeterArea().contains(event->rect());
    const int line = QFontMetrics(f).height();

    // Between whole seconds only the meters change: leave the text alone then.
    if (!metersOnly) {
        // State with its lamp, and the time.
        const QColor lamp = m_state == State::Recording ? QColor(0xF0, 0x30, 0x30)
                            : m_state == State::Paused  ? QColor(0xF0, 0xB0, 0x30)
                                                        : QColor(0x80, 0x80, 0x88);
        p.setPen(Qt::NoPen);
        p.setBrush(lamp);
        p.drawEllipse(QRectF(area.left(), area.top() + line / 2.0 - 4, 8, 8));
        p.setPen(QColor(0xF0, 0xF0, 0xF4));
        p.drawText(QRect(area.left() + 14, area.top(), area.width() - 14, line), Qt::AlignLeft | Qt::AlignVCenter,
                   StateText());
        const int s = int(m_seconds);
        p.drawText(QRect(area.left(), area.top(), area.width(), line), Qt::AlignRight | Qt::AlignVCenter,
                   QString::asprintf("%02d:%02d:%02d", s / 3600, (s / 60) % 60, s % 60));
    }

    // One meter per channel.
    const QRect meters = MeterArea();
    const int meterTop = meters.top();
    for (int c = 0; c < 2; ++c) {
        m_nShownWidth[c] = MeterWidth(meters, c);
        const QRectF bar(area.left(), meterTop + c * 9, area.width(), 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawRoundedRect(bar, 3, 3);
        // The gradient spans the whole bar, not the filled part, so a colour stands for a level: a
        // half-full meter never reaches red.
        QLinearGradient g(bar.topLeft(), bar.topRight());
        g.setColorAt(0, QColor(0x40, 0xE0, 0x70));
        g.setColorAt(0.7, QColor(0xF0, 0xD0, 0x40));
        g.setColorAt(1, QColor(0xF0, 0x40, 0x30));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(bar.left(), bar.top(), m_nShownWidth[c], bar.height()), 3, 3);
    }

    if (metersOnly)
        return;
    f.setBold(false);
    p.setFont(f);
    const int textTop = meterTop + 20;
    const QFontMetrics fm(f);
    if (!m_strFile.isEmpty()) {
        p.setPen(QColor(0xD0, 0xD8, 0xE0));
        p.drawText(QRect(area.left(), textTop, area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(QFileInfo(m_strFile).fileName(), Qt::ElideMiddle, area.width()));
    }
    // An error hides the notice without erasing it; once the error is emptied, the notice shows
    // again.
    const QString& said = m_strError.isEmpty() ? m_strNotice : m_strError;
    if (!said.isEmpty()) {
        p.setPen(m_strError.isEmpty() ? QColor(0xFF, 0xD0, 0x60) : QColor(0xFF, 0x80, 0x70));
        p.drawText(QRect(area.left(), textTop + line, area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(said, Qt::ElideRight, area.width()));
    }
}
