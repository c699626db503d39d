#pragma once
#include <QRgb>
#include <QSize>
#include <QWidget>
#include <memory>
#include <span>
#include <xcb/xcb.h>

// Draws filled rectangles straight into a widget's own X window, through a pixmap on the server
// so that nothing flickers. A frame costs a few kilobytes of requests and no round trip: a view
// that moves 25 times a second then wakes the program once a frame, where Qt's shared-memory
// backing store waits for the server before it paints over pixels it has just sent.
class CX11Surface {
public:
    // A surface for widget, which it makes a native window painted only by the surface; null
    // where the program does not run on X11 or the screen's colours are not plain 24-bit RGB.
    static std::unique_ptr<CX11Surface> For(QWidget* widget);
    ~CX11Surface();
    CX11Surface(const CX11Surface&) = delete;
    CX11Surface& operator=(const CX11Surface&) = delete;

    // A new frame of size (device pixels), filled with background. False while the window
    // cannot be drawn into (not yet shown, or empty).
    bool Begin(QSize size, QRgb background);
    void Fill(QRgb colour, std::span<const xcb_rectangle_t> rects);
    // Shows the frame in the window.
    void End();

private:
    CX11Surface(QWidget* widget, xcb_connection_t* connection);
    void Release();
    uint32_t Pixel(QRgb colour) const;

    QWidget* const m_widget;
    xcb_connection_t* const m_connection;
    xcb_window_t m_window = 0;
    xcb_pixmap_t m_pixmap = 0;
    xcb_gcontext_t m_gc = 0;
    QSize m_size;
    uint8_t m_depth = 0;
};
