#pragma once
#include <QImage>
#include <QObject>
#include <QRect>
#include <QWidget>
#include <memory>

struct wl_buffer;
struct wl_compositor;
struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_shm;
struct wl_surface;

// Draws a widget's pictures straight into the Wayland surface of its own native window (a
// subsurface of the window's), through a shared-memory buffer of its own on the program's
// connection. A frame is drawn into the one buffer in place, then only what changed is damaged
// and committed: no buffer swapped, no frame callback asked, so the compositor sends nothing back
// and Qt's two Wayland reader threads and the GUI thread sleep through it. Through Qt, each frame
// of the whole window woke them about nine times and copied the window's whole previous buffer.
class CWaylandSurface : public QObject {
public:
    // A surface for widget, which it makes a native window painted only by the surface; null where
    // the program does not run on Wayland. inputToo: the surface takes the pointer over its area;
    // otherwise clicks fall through to the window below it.
    static std::unique_ptr<CWaylandSurface> For(QWidget* widget, bool inputToo = true);
    ~CWaylandSurface();
    CWaylandSurface(const CWaylandSurface&) = delete;
    CWaylandSurface& operator=(const CWaylandSurface&) = delete;

    // The picture of size (device pixels) to draw into; null while the window cannot be drawn
    // into. kept: it holds the last frame drawn (not after a new size).
    QImage* Begin(QSize size, bool* kept = nullptr);
    // Shows what was drawn inside damage (device pixels).
    void End(const QRect& damage);

protected:
    // Qt gives the window a new surface each time it is shown.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    CWaylandSurface(QWidget* widget, wl_display* display, bool inputToo);
    bool Bind();
    void ReleaseBuffer();

    QWidget* const m_widget;
    wl_display* const m_display;
    const bool m_bInput;
    wl_event_queue* m_queue = nullptr;   // ours: Qt never dispatches what comes for our objects
    wl_display* m_wrapper = nullptr;     // the display on our queue
    wl_registry* m_registry = nullptr;
    wl_shm* m_shm = nullptr;
    wl_compositor* m_compositor = nullptr; // for an empty input region
    wl_surface* m_surface = nullptr;     // the native window's, as last drawn into; null once hidden
    wl_buffer* m_buffer = nullptr;
    void* m_pixels = nullptr;
    size_t m_nBytes = 0;
    QImage m_image; // over m_pixels
    bool m_bFresh = false; // the buffer is not yet on the surface
};
