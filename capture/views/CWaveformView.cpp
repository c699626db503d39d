#include "capture/views/CWaveformView.h"

#include "capture/views/CSampleHistory.h"

#include <QPainter>
#include <cmath>
#include <utility>

CWaveformView::CWaveformView(const CSampleHistory& history, bool imageOnly)
    : QWidget(nullptr), m_history(history), m_bImageOnly(imageOnly)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Waveform"));
    connect(&m_pacer, &CFramePacer::frame, this, &CWaveformView::OnFrame);
}

// A frame whose play head has not moved would draw the same; so does one whose sound is too
// quiet to move a pixel (a pause between words), which then costs nothing to send to the screen.
void CWaveformView::OnFrame()
{
    const uint64_t head = m_history.Playhead();
    if (head == m_nShown)
        return;
    Trace(m_next);
    m_nNextHead = head;
    if (m_next == m_drawn) {
        m_nShown = head;
        return;
    }
    m_bNextFresh = true; // the paint that follows draws these, not a second trace
    if (m_surface || m_wayland)
        Draw();
    else
        update();
}

void CWaveformView::SetLive(bool live)
{
    m_bLive = live;
    m_bNextFresh = false;
    m_pacer.SetRunning(live);
    update();
}

void CWaveformView::Place(QWidget* host, bool floating, const QRect& rect, const QString& caption, QWidget* owner)
{
    const QRect area = rect.isValid() ? rect : QRect(rect.topLeft(), QSize(300, 120));
    if (floating || !host) {
        // A window of its own draws through Qt: its own expose then shows it at once.
        m_surface.reset();
        m_wayland.reset();
        setAttribute(Qt::WA_PaintOnScreen, false);
        // A tool window of the recorder: it stays with it on X11 and Wayland alike.
        setParent(owner, Qt::Tool | Qt::WindowStaysOnTopHint);
        setWindowTitle(caption);
        setGeometry(area);
    } else {
        setParent(host, Qt::Widget); // a floating view's window flags would keep it a window
        setGeometry(area);
        raise();
        if (!m_surface && !m_wayland && !m_bImageOnly) {
            m_surface = CX11Surface::For(this);
            if (!m_surface)
                m_wayland = CWaylandSurface::For(this);
        }
    }
}

void CWaveformView::SetChannelOffset(int channel, int percent)
{
    m_nOffset[channel & 1] = std::clamp(percent, -50, 50);
}

void CWaveformView::SetChannelColor(int channel, COLORREF colour) { m_crChannel[channel & 1] = colour; }

void CWaveformView::Trace(std::vector<int>& spans)
{
    const int w = width(), h = height();
    spans.assign(size_t(std::max(w, 0)) * 4, 0);
    if (w <= 0 || h <= 0)
        return;
    std::vector<int16_t>& samples = m_samples;
    if (m_bLive)
        m_history.LatestInto(size_t(w) * 4, samples);
    else
        samples.clear();
    const size_t frames = samples.size() / 2;
    const double half = h / 2.0;
    const double scale = half / 32768.0 / (m_nDivisor + 1);
    // Rounded half away from zero, as std::lround, without its call per column.
    const auto rows = [scale](int v) {
        const double y = v * scale;
        return y >= 0 ? int(y + 0.5) : -int(0.5 - y);
    };
    int centreRow[2], lastY[2];
    for (int c = 0; c < 2; ++c)
        lastY[c] = centreRow[c] = int(half + m_nOffset[c] * half / 100.0);
    int* const left = spans.data();
    int* const right = spans.data() + size_t(w) * 2;
    for (int x = 0; x < w; ++x) {
        int top[2] = {lastY[0], lastY[1]}, bottom[2] = {lastY[0], lastY[1]};
        if (frames > 0) {
            const size_t from = frames * size_t(x) / size_t(w);
            const size_t to = std::min(frames, std::max(from + 1, frames * size_t(x + 1) / size_t(w)));
            // Both channels in one pass over the interleaved frames.
            int lo0 = 32767, hi0 = -32768, lo1 = 32767, hi1 = -32768;
            for (const int16_t *f = samples.data() + from * 2, *end = samples.data() + to * 2; f < end; f += 2) {
                lo0 = std::min<int>(lo0, f[0]);
                hi0 = std::max<int>(hi0, f[0]);
                lo1 = std::min<int>(lo1, f[1]);
                hi1 = std::max<int>(hi1, f[1]);
            }
            const int lo[2] = {lo0, lo1}, hi[2] = {hi0, hi1};
            for (int c = 0; c < 2; ++c) {
                // Rounded from the centre row, so that a hiss far below a pixel draws the same
                // flat line as silence.
                const int high = centreRow[c] - rows(hi[c]), low = centreRow[c] - rows(lo[c]);
                // Joined to the column before.
                top[c] = std::min(high, lastY[c]);
                bottom[c] = std::max(low, lastY[c]);
                lastY[c] = low;
            }
        }
        for (int c = 0; c < 2; ++c) {
            const int t = std::clamp(top[c], 0, h - 1), b = std::clamp(bottom[c], 0, h - 1);
            int* span = (c ? right : left) + size_t(x) * 2;
            span[0] = std::min(t, b);
            span[1] = std::max(t, b);
        }
    }
}

void CWaveformView::TakeTraces()
{
    if (std::exchange(m_bNextFresh, false) && m_next.size() == size_t(std::max(width(), 0)) * 4) {
        m_drawn.swap(m_next);
        m_nShown = m_nNextHead;
    } else {
        m_nShown = m_history.Playhead();
        Trace(m_drawn);
    }
}

void CWaveformView::paintEvent(QPaintEvent*) { Draw(); }

void CWaveformView::Draw()
{
    if (m_surface)
        DrawOnSurface();
    else if (m_wayland)
        DrawOnWayland();
    else
        DrawImage();
}

// The traces are spans written straight into an image: each pixel column shows the extremes of
// the frames it covers, joined to the column before. Twenty-five frames a second of this cost
// next to nothing, where the same as painted lines did not.
void CWaveformView::PaintTraces(QImage& into, std::vector<int>& shows)
{
    const int w = into.width();
    const QRgb back = ToQColor(m_crBack).rgb();
    TakeTraces();
    auto* const pixels = reinterpret_cast<QRgb*>(into.bits());
    const qsizetype stride = into.bytesPerLine() / qsizetype(sizeof(QRgb));
    const auto run = [&](int x, int from, int to, QRgb colour) {
        for (QRgb *p = pixels + from * stride + x, *end = pixels + (to + 1) * stride + x; p < end; p += stride)
            *p = colour;
    };
    // A span's rows outside another's: the second channel covers the first, and a row written
    // twice in a frame costs as much as two.
    const auto outside = [&](int x, const int* span, const int* cover, QRgb colour) {
        run(x, span[0], std::min(span[1], cover[0] - 1), colour);
        run(x, std::max(span[0], cover[1] + 1), span[1], colour);
    };
    const auto at = [w](const std::vector<int>& spans, int c, int x) { return spans.data() + (size_t(c) * size_t(w) + size_t(x)) * 2; };
    // Where the image still holds the traces before, only those are cleared: a few pixels a
    // column instead of all of them, 25 times a second.
    const bool kept = shows.size() == m_drawn.size() && m_paintedBack == back;
    if (!kept)
        into.fill(back);
    const QRgb colour[2] = {ToQColor(m_crChannel[0]).rgb(), ToQColor(m_crChannel[1]).rgb()};
    for (int x = 0; x < w; ++x) {
        if (kept) {
            run(x, at(shows, 1, x)[0], at(shows, 1, x)[1], back);
            outside(x, at(shows, 0, x), at(shows, 1, x), back);
        }
        outside(x, at(m_drawn, 0, x), at(m_drawn, 1, x), colour[0]);
        run(x, at(m_drawn, 1, x)[0], at(m_drawn, 1, x)[1], colour[1]);
    }
    shows = m_drawn;
    m_paintedBack = back;
}

void CWaveformView::DrawImage()
{
    const int w = width(), h = height();
    if (w <= 0 || h <= 0)
        return;
    if (m_frame.size() != QSize(w, h)) {
        m_frame = QImage(w, h, QImage::Format_RGB32);
        m_frameShows.clear();
    }
    PaintTraces(m_frame, m_frameShows);
    QPainter(this).drawImage(0, 0, m_frame);
}

// On Wayland the same image, drawn straight into the view's own buffer at 1×, or doubled into it
// as Qt would at 2×.
void CWaveformView::DrawOnWayland()
{
    const int w = width(), h = height();
    const qreal scale = devicePixelRatioF();
    bool kept = false;
    QImage* const picture = w > 0 && h > 0 ? m_wayland->Begin((QSizeF(w, h) * scale).toSize(), &kept) : nullptr;
    if (!picture)
        return;
    if (picture->size() == QSize(w, h)) {
        if (!kept)
            m_surfaceShows.clear();
        PaintTraces(*picture, m_surfaceShows);
    } else {
        if (m_frame.size() != QSize(w, h)) {
            m_frame = QImage(w, h, QImage::Format_RGB32);
            m_frameShows.clear();
        }
        PaintTraces(m_frame, m_frameShows);
        QPainter p(picture);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(picture->rect(), m_frame);
    }
    m_wayland->End(picture->rect());
}

// On X11 the same spans go to the server as rectangles, a run of equal columns as one.
void CWaveformView::DrawOnSurface()
{
    const int w = width(), h = height();
    const int scale = std::max(1, int(std::lround(devicePixelRatioF())));
    if (w <= 0 || h <= 0 || !m_surface->Begin(QSize(w, h) * scale, ToQColor(m_crBack).rgb()))
        return;
    TakeTraces();
    for (int c = 0; c < 2; ++c) {
        m_rects.clear();
        for (int x = 0; x < w; ++x) {
            const int* span = m_drawn.data() + (size_t(c) * size_t(w) + size_t(x)) * 2;
            const auto top = int16_t(span[0] * scale);
            const auto rows = uint16_t((span[1] - span[0] + 1) * scale);
            if (!m_rects.empty() && m_rects.back().y == top && m_rects.back().height == rows)
                m_rects.back().width = uint16_t(m_rects.back().width + scale);
            else
                m_rects.push_back({int16_t(x * scale), top, uint16_t(scale), rows});
        }
        m_surface->Fill(ToQColor(m_crChannel[c]).rgb(), m_rects);
    }
    m_surface->End();
}
