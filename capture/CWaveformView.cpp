/*
 * Paints the newest samples of a CSampleHistory as two traces, one per channel. While live, the
 * frame pacer's signal schedules repaints and paintEvent fetches the samples itself; otherwise it
 * draws flat centre lines. The channel setters only store values, which show at the next repaint.
 */
#include "CWaveformView.h"

#include "CSampleHistory.h"

#include <QPainter>

CWaveformView::CWaveformView(const CSampleHistory& history) : QWidget(nullptr), m_history(history)
{
    // Qt skips clearing the background, so paintEvent has to fill the whole rectangle first or old
    // pixels would remain.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_pacer, &CFramePacer::frame, this, qOverload<>(&QWidget::update));
}

void CWaveformView::SetLive(bool live)
{
    m_bLive = live;
    m_pacer.SetRunning(live);
    update();
}

void CWaveformView::Place(QWidget* host, bool floating, const QRect& rect, const QString& caption, QWidget* owner)
{
    const QRect area = rect.isValid() ? rect : QRect(rect.topLeft(), QSize(300, 120));
    if (floating || !host) {
        // A tool window of the recorder: it stays with it on X11 and Wayland alike.
        setParent(owner, Qt::Tool | Qt::WindowStaysOnTopHint);
        setWindowTitle(caption);
        setGeometry(area);
    } else {
        // A change of parent hides the widget and resets its position, so the geometry is set
        // afterwards and the caller has to show it again.
        setParent(host);
        setGeometry(area);
        raise();
    }
}

void CWaveformView::SetChannelOffset(int channel, int percent)
{
    // The mask keeps the index at 0 or 1, so channel 2 lands on 0. The percentage is of half the
    // height: 50 in a 120-pixel view moves the centre down 30 pixels.
    m_nOffset[channel & 1] = std::clamp(percent, -50, 50);
}

void CWaveformView::SetChannelColor(int channel, COLORREF colour) { m_crChannel[channel & 1] = colour; }

void CWaveformView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ToQColor(m_crBack));
    const int w = width();
    const double half = height() / 2.0;
    std::vector<int16_t>& samples = m_samples;
    if (m_bLive)
        m_history.LatestInto(size_t(std::max(w, 1)) * 4, samples);
    else
        samples.clear();
    const size_t frames = samples.size() / 2;
    // With a height of 120 and divisor 0, a sample of 16384 rises 30 pixels; divisor 1 halves that
    // to 15.
    const double scale = half / 32768.0 / (m_nDivisor + 1);
    std::vector<QLineF>& lines = m_lines;
    for (int c = 0; c < 2; ++c) {
        const double centre = half + m_nOffset[c] * half / 100.0;
        // A cosmetic one-pixel pen takes the raster engine's line fast path.
        QPen pen(ToQColor(m_crChannel[c]), 0);
        pen.setCosmetic(true);
        p.setPen(pen);
        if (frames == 0) {
            p.drawLine(QLineF(0, centre, w, centre));
            continue;
        }
        // Each pixel column shows the extremes of the frames it covers, joined to the last one:
        // plain lines, cheap enough for thirty frames a second.
        lines.clear();
        double lastY = centre;
        for (int x = 0; x < w; ++x) {
            // With 1000 frames over 300 columns, column 0 covers frames 0 to 2 and column 1 frames
            // 3 to 5. With fewer frames than columns, the from + 1 minimum still gives each column
            // one frame, so lo and hi are set.
            const size_t from = frames * size_t(x) / size_t(w);
            const size_t to = std::max(from + 1, frames * size_t(x + 1) / size_t(w));
            int lo = 32767, hi = -32768;
            for (size_t i = from; i < to && i < frames; ++i) {
                lo = std::min<int>(lo, samples[i * 2 + size_t(c)]);
                hi = std::max<int>(hi, samples[i * 2 + size_t(c)]);
            }
            const double top = centre - hi * scale, bottom = centre - lo * scale;
            if (x > 0)
                lines.emplace_back(x - 1, lastY, x, top);
            lines.emplace_back(x, top, x, bottom);
            lastY = bottom;
        }
        p.drawLines(lines.data(), int(lines.size()));
    }
}
