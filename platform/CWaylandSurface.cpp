#include "platform/CWaylandSurface.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace {
// Wider or taller than any screen: such a frame is not drawn.
constexpr int kMaxSide = 16384;

struct Globals {
    wl_shm* shm = nullptr;
    wl_compositor* compositor = nullptr;
};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* globals = static_cast<Globals*>(data);
    if (!std::strcmp(interface, wl_shm_interface.name) && !globals->shm)
        globals->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    else if (!std::strcmp(interface, wl_compositor_interface.name) && !globals->compositor)
        globals->compositor = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 1));
}
void GlobalRemoved(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistry{Global, GlobalRemoved};
} // namespace

std::unique_ptr<CWaylandSurface> CWaylandSurface::For(QWidget* widget, bool inputToo)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (!display)
        return nullptr;
    std::unique_ptr<CWaylandSurface> surface(new CWaylandSurface(widget, display, inputToo));
    if (!surface->Bind())
        return nullptr;
    // Qt makes a native widget's siblings native too, for their stacking; here each would be a
    // subsurface of its own that Qt never gives a buffer, and an empty subsurface hides every
    // surface below it in the tree: a view whose parent went native that way never showed.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    widget->setAttribute(Qt::WA_DontCreateNativeAncestors);
    widget->setAttribute(Qt::WA_NativeWindow);
    widget->setAttribute(Qt::WA_PaintOnScreen);
    widget->setAttribute(Qt::WA_NoSystemBackground);
    return surface;
}

CWaylandSurface::CWaylandSurface(QWidget* widget, wl_display* display, bool inputToo)
    : m_widget(widget), m_display(display), m_bInput(inputToo)
{
    widget->installEventFilter(this);
}

bool CWaylandSurface::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Hide)
        m_surface = nullptr; // gone with the window; a new one may come at the same address
    return false;
}

bool CWaylandSurface::Bind()
{
    m_queue = wl_display_create_queue(m_display);
    m_wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(m_display));
    if (!m_queue || !m_wrapper)
        return false;
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(m_wrapper), m_queue);
    m_registry = wl_display_get_registry(m_wrapper);
    Globals globals;
    wl_registry_add_listener(m_registry, &kRegistry, &globals);
    wl_display_roundtrip_queue(m_display, m_queue);
    m_shm = globals.shm;
    if (globals.compositor) {
        m_compositor = globals.compositor;
    }
    return m_shm && m_compositor;
}

CWaylandSurface::~CWaylandSurface()
{
    ReleaseBuffer();
    if (m_shm)
        wl_shm_destroy(m_shm);
    if (m_compositor)
        wl_compositor_destroy(m_compositor);
    if (m_registry)
        wl_registry_destroy(m_registry);
    if (m_wrapper)
        wl_proxy_wrapper_destroy(m_wrapper);
    if (m_queue) {
        wl_display_flush(m_display);
        wl_event_queue_destroy(m_queue);
    }
}

void CWaylandSurface::ReleaseBuffer()
{
    m_image = QImage();
    if (m_buffer)
        wl_buffer_destroy(m_buffer);
    if (m_pixels)
        munmap(m_pixels, m_nBytes);
    m_buffer = nullptr;
    m_pixels = nullptr;
    m_nBytes = 0;
}

QImage* CWaylandSurface::Begin(QSize size, bool* kept)
{
    if (kept)
        *kept = false;
    if (!m_widget->isVisible() || size.isEmpty() || size.width() > kMaxSide || size.height() > kMaxSide)
        return nullptr;
    QWindow* window = m_widget->windowHandle();
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* surface = window && native ? static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window)) : nullptr;
    if (!surface)
        return nullptr;
    // Whatever the compositor sent for our buffer (a release, where it copies what it is shown).
    wl_display_dispatch_queue_pending(m_display, m_queue);
    if (surface != m_surface) {
        m_surface = surface;
        m_bFresh = true;
        if (!m_bInput) {
            wl_region* none = wl_compositor_create_region(m_compositor);
            wl_surface_set_input_region(surface, none);
            wl_region_destroy(none);
        }
    }
    if (m_image.size() != size) {
        ReleaseBuffer();
        const int stride = size.width() * 4;
        const size_t bytes = size_t(stride) * size_t(size.height());
        const int fd = memfd_create("skinrec-view", MFD_CLOEXEC);
        if (fd < 0)
            return nullptr;
        void* pixels = ftruncate(fd, off_t(bytes)) == 0 ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                                                        : MAP_FAILED;
        if (pixels == MAP_FAILED) {
            close(fd);
            return nullptr;
        }
        wl_shm_pool* pool = wl_shm_create_pool(m_shm, fd, int32_t(bytes));
        m_buffer = wl_shm_pool_create_buffer(pool, 0, size.width(), size.height(), stride, WL_SHM_FORMAT_ARGB8888);
        wl_shm_pool_destroy(pool);
        close(fd);
        m_pixels = pixels;
        m_nBytes = bytes;
        m_image = QImage(static_cast<uchar*>(pixels), size.width(), size.height(), stride,
                         QImage::Format_ARGB32_Premultiplied);
        m_bFresh = true;
    } else if (kept) {
        *kept = true;
    }
    return &m_image;
}

void CWaylandSurface::End(const QRect& damage)
{
    if (!m_buffer || !m_surface)
        return;
    // The same buffer again: a compositor that reads it where it lies (weston's pixman renderer)
    // keeps it and sends nothing back; one that copies it takes the new picture from it.
    wl_surface_attach(m_surface, m_buffer, 0, 0);
    const QRect whole(QPoint(), m_image.size());
    const QRect shown = std::exchange(m_bFresh, false) ? whole : damage & whole;
    if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(m_surface)) >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION)
        wl_surface_damage_buffer(m_surface, shown.x(), shown.y(), shown.width(), shown.height());
    else
        wl_surface_damage(m_surface, 0, 0, INT32_MAX, INT32_MAX);
    wl_surface_commit(m_surface);
    // Sent with everything else of the frame when the program next waits: Qt flushes the
    // connection then.
}
