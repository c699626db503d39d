#pragma once
#include "capture/views/CFramePacer.h"
#include "platform/CWaylandSurface.h"
#include "platform/CX11Surface.h"
#include "platform/Colour.h"

#include <QPointer>
#include <QTimer>
#include <QImage>
#include <QWidget>
#include <vector>

class CSampleHistory;

// The live waveform: both channels' traces, drawn inside a host window or in a window of its own.
class CWaveformView : public QWidget {
    Q_OBJECT
public:
    // Inside a host window on X11 the view draws through the server's own rectangles, and on
    // Wayland into a surface of its own; unless imageOnly: then, as everywhere else, through an
    // image in the window's.
    explicit CWaveformView(const CSampleHistory& history, bool imageOnly = false);

    // Where to draw: inside host at rect (its client pixels), or, floating, at rect on the screen.
    // Inside host, or floating as a tool window of owner (the recorder window).
    void Place(QWidget* host, bool floating, const QRect& rect, const QString& caption, QWidget* owner = nullptr);
    void SetDivisor(int divisor) { m_nDivisor = std::clamp(divisor, 0, 12); }
    void SetChannelOffset(int channel, int percent);
    void SetChannelColor(int channel, COLORREF colour);
    void SetBackColor(COLORREF colour) { m_crBack = colour; }
    // Live traces while recording; a flat line otherwise.
    void SetLive(bool live);
    const CFramePacer& Pacer() const { return m_pacer; }
    // Draws on the frames of another view of the window while that one ticks.
    void FollowClock(const CFramePacer& lead) { m_pacer.Follow(&lead); }

    int Divisor() const { return m_nDivisor; }
    int ChannelOffset(int channel) const { return m_nOffset[channel & 1]; }
    COLORREF ChannelColor(int channel) const { return m_crChannel[channel & 1]; }
    COLORREF BackColor() const { return m_crBack; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Drawn by the X11 or Wayland surface where there is one, never by Qt.
    QPaintEngine* paintEngine() const override
    {
        return m_surface || m_wayland ? nullptr : QWidget::paintEngine();
    }

private:
    void OnFrame();
    // The traces as they would be drawn now: for each channel and pixel column, the rows it
    // spans (a flat line when not live).
    void Trace(std::vector<int>& spans);
    // The traces to show now into m_drawn: those the frame found, or traced afresh.
    void TakeTraces();
    // The traces over the background, into an image of the view's size; shows: the traces the
    // image holds (none known: empty), the traces drawn after.
    void PaintTraces(QImage& into, std::vector<int>& shows);
    void DrawImage();
    void DrawOnSurface();
    void DrawOnWayland();
    void Draw();

    const CSampleHistory& m_history;
    CFramePacer m_pacer{this};
    int m_nDivisor = 0;
    int m_nOffset[2] = {0, 0};
    COLORREF m_crChannel[2] = {RGB(0x40, 0xF0, 0x70), RGB(0xF0, 0xC0, 0x40)};
    COLORREF m_crBack = RGB(0x06, 0x10, 0x22);
    bool m_bLive = false;
    std::vector<int16_t> m_samples; // kept between frames: no allocation per frame
    uint64_t m_nShown = 0;          // the history's play head when last drawn
    std::vector<int> m_drawn, m_next; // traces drawn last, and as the last frame found them
    uint64_t m_nNextHead = 0;         // the play head m_next was traced at
    bool m_bNextFresh = false;        // m_next waits for the paint the frame asked for
    QImage m_frame; // drawn into, then shown in one piece
    std::vector<int> m_frameShows, m_surfaceShows; // the traces m_frame and the Wayland surface hold
    QRgb m_paintedBack = 0;                         // the background they were drawn on
    std::unique_ptr<CX11Surface> m_surface; // on X11, while inside a host window
    std::unique_ptr<CWaylandSurface> m_wayland; // the same on Wayland
    const bool m_bImageOnly;
    std::vector<xcb_rectangle_t> m_rects; // kept between frames, as m_samples
};
