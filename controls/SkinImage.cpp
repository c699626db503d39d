#include "SkinImage.h"

#include "ISkinHost.h"

#include <QImageReader>
#include <QWidget>

ISkinHost* ISkinHost::Of(const QWidget* element)
{
    return element ? dynamic_cast<ISkinHost*>(element->parentWidget()) : nullptr;
}

namespace SkinImage {

QImage Load(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxSide || size.height() > kMaxSide)
        return QImage();
    QImage image = reader.read();
    if (image.isNull())
        return image;
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage Keyed(const QImage& image, COLORREF key)
{
    if (image.isNull())
        return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    const uint32_t pixel = ToPixel(key);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] | 0xFF000000u) == pixel)
                line[x] = 0;
    }
    // Every pixel is opaque or fully clear, so this changes no value; it spares a conversion
    // on each paint of the window, which repaints live views many times a second.
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage BackgroundUnder(const QWidget* element)
{
    const ISkinHost* host = ISkinHost::Of(element);
    if (!host || host->OffscreenBackground().isNull())
        return QImage();
    // Outside the background the copy stays black, as a copy from beyond a bitmap does.
    QImage under(element->size(), QImage::Format_RGB32);
    under.fill(Qt::black);
    const QImage& back = host->OffscreenBackground();
    const QRect area = element->geometry();
    const QRect inside = area.intersected(back.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::memcpy(under.scanLine(y - area.top()) + (inside.left() - area.left()) * 4,
                    back.constScanLine(y) + inside.left() * 4, size_t(inside.width()) * 4);
    return under;
}

} // namespace SkinImage
