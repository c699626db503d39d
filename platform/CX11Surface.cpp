#include "platform/CX11Surface.h"

#include <QGuiApplication>
#include <algorithm>

namespace {
// The screen's own visual must be true colour with red, green and blue in the usual bytes: the
// surface then writes a colour's pixel as it stands.
bool PlainRgb(xcb_connection_t* connection)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_iterator_t screen = xcb_setup_roots_iterator(setup);
    if (!screen.rem)
        return false;
    for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem; xcb_depth_next(&depth)) {
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual)) {
            if (visual.data->visual_id != screen.data->root_visual)
                continue;
            return visual.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && visual.data->red_mask == 0xFF0000
                && visual.data->green_mask == 0xFF00 && visual.data->blue_mask == 0xFF;
        }
    }
    return false;
}

// One request holds at most this many rectangles, well inside the core protocol's request size.
constexpr size_t kRectsPerRequest = 8192;
// Wider or taller than any screen: such a frame is not drawn.
constexpr int kMaxSide = 16384;
} // namespace

std::unique_ptr<CX11Surface> CX11Surface::For(QWidget* widget)
{
    const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !PlainRgb(x11->connection()))
        return nullptr;
    widget->setAttribute(Qt::WA_DontCreateNativeAncestors);
    widget->setAttribute(Qt::WA_NativeWindow);
    widget->setAttribute(Qt::WA_PaintOnScreen);
    widget->setAttribute(Qt::WA_NoSystemBackground);
    return std::unique_ptr<CX11Surface>(new CX11Surface(widget, x11->connection()));
}

CX11Surface::CX11Surface(QWidget* widget, xcb_connection_t* connection) : m_widget(widget), m_connection(connection) {}

CX11Surface::~CX11Surface() { Release(); }

void CX11Surface::Release()
{
    if (m_gc)
        xcb_free_gc(m_connection, m_gc);
    if (m_pixmap)
        xcb_free_pixmap(m_connection, m_pixmap);
    m_gc = m_pixmap = 0;
    m_window = 0;
    m_size = QSize();
}

uint32_t CX11Surface::Pixel(QRgb colour) const
{
    return (colour & 0xFFFFFFu) | (m_depth == 32 ? 0xFF000000u : 0u);
}

bool CX11Surface::Begin(QSize size, QRgb background)
{
    if (!m_widget->isVisible() || size.isEmpty() || size.width() > kMaxSide || size.height() > kMaxSide)
        return false;
    const auto window = xcb_window_t(m_widget->winId());
    if (!window)
        return false;
    if (window != m_window || size != m_size) {
        // A new window (the view moved to another one) or a new size: a pixmap to match. The
        // window's depth is asked once here, never per frame.
        Release();
        xcb_generic_error_t* error = nullptr;
        const auto geometry = xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), &error);
        free(error);
        if (!geometry)
            return false;
        m_depth = geometry->depth;
        free(geometry);
        m_window = window;
        m_size = size;
        m_pixmap = xcb_generate_id(m_connection);
        xcb_create_pixmap(m_connection, m_depth, m_pixmap, window, uint16_t(size.width()), uint16_t(size.height()));
        m_gc = xcb_generate_id(m_connection);
        const uint32_t values[] = {0}; // no exposure events for copies
        xcb_create_gc(m_connection, m_gc, m_pixmap, XCB_GC_GRAPHICS_EXPOSURES, values);
    }
    const xcb_rectangle_t whole{0, 0, uint16_t(size.width()), uint16_t(size.height())};
    Fill(background, {&whole, 1});
    return true;
}

void CX11Surface::Fill(QRgb colour, std::span<const xcb_rectangle_t> rects)
{
    if (!m_pixmap || rects.empty())
        return;
    const uint32_t pixel = Pixel(colour);
    xcb_change_gc(m_connection, m_gc, XCB_GC_FOREGROUND, &pixel);
    for (size_t from = 0; from < rects.size(); from += kRectsPerRequest) {
        const size_t count = std::min(kRectsPerRequest, rects.size() - from);
        xcb_poly_fill_rectangle(m_connection, m_pixmap, m_gc, uint32_t(count), rects.data() + from);
    }
}

void CX11Surface::End()
{
    if (!m_pixmap)
        return;
    xcb_copy_area(m_connection, m_pixmap, m_window, m_gc, 0, 0, 0, 0, uint16_t(m_size.width()),
                  uint16_t(m_size.height()));
    xcb_flush(m_connection);
}
