#include "capture/views/CWaveformView.h"

#include "capture/views/CSampleHistory.h"

#include <QPainter>

CWaveformView::CWaveformView(const CSampleHistory& history) : QWidget(nullptr), m_history(history)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Waveform"));
    connect(&m_pacer, &CFramePacer::frame, this, &CWaveformView::OnFrame);
}

// A frame whose play head has not moved would draw the same.
void CWaveformView::OnFrame()
{
    if (m_history.Playhead() != m_nShown)
        update();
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
        setParent(host);
        setGeometry(area);
        raise();
    }
}

void CWaveformView::SetChannelOffset(int channel, int percent)
{
    m_nOffset[channel & 1] = std::clamp(percent, -50, 50);
}

void CWaveformView::SetChannelColor(int channel, COLORREF colour) { m_crChannel[channel & 1] = colour; }

// The traces are spans written straight into an image: each pixel column shows the extremes of
// the frames it covers, joined to the column before. Twenty-five frames a second of this cost next to
// nothing, where the same as painted lines did not.
void CWaveformView::paintEvent(QPaintEvent*)
{
    const int w = width(), h = height();
    if (w <= 0 || h <= 0)
        return;
    if (m_frame.size() != QSize(w, h))
        m_frame = QImage(w, h, QImage::Format_RGB32);
    m_frame.fill(ToQColor(m_crBack));

    std::vector<int16_t>& samples = m_samples;
    m_nShown = m_history.Playhead();
    if (m_bLive)
        m_history.LatestInto(size_t(w) * 4, samples);
    else
        samples.clear();
    const size_t frames = samples.size() / 2;
    const double half = h / 2.0;
    const double scale = half / 32768.0 / (m_nDivisor + 1);
    auto* const pixels = reinterpret_cast<QRgb*>(m_frame.bits());
    const qsizetype stride = m_frame.bytesPerLine() / qsizetype(sizeof(QRgb));
    const auto span = [&](int x, int y0, int y1, QRgb colour) {
        y0 = std::clamp(y0, 0, h - 1);
        y1 = std::clamp(y1, 0, h - 1);
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
            pixels[y * stride + x] = colour;
    };
    for (int c = 0; c < 2; ++c) {
        const QRgb colour = ToQColor(m_crChannel[c]).rgb();
        const double centre = half + m_nOffset[c] * half / 100.0;
        int lastY = int(centre);
        for (int x = 0; x < w; ++x) {
            if (frames == 0) {
                span(x, int(centre), int(centre), colour);
                continue;
            }
            const size_t from = frames * size_t(x) / size_t(w);
            const size_t to = std::max(from + 1, frames * size_t(x + 1) / size_t(w));
            int lo = 32767, hi = -32768;
            for (size_t i = from; i < to && i < frames; ++i) {
                lo = std::min<int>(lo, samples[i * 2 + size_t(c)]);
                hi = std::max<int>(hi, samples[i * 2 + size_t(c)]);
            }
            const int top = int(centre - hi * scale), bottom = int(centre - lo * scale);
            span(x, std::min(top, lastY), std::max(bottom, lastY), colour);
            lastY = bottom;
        }
    }
    QPainter(this).drawImage(0, 0, m_frame);
}
