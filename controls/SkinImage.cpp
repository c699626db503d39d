#include "SkinImage.h"

#include "ISkinHost.h"

#include <QImageReader>
#include <QWidget>
#include <vector>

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

QRegion KeptRegion(const QImage& bitmap, COLORREF key, bool* cut)
{
    const QImage image = bitmap.format() == QImage::Format_RGB32 ? bitmap
                                                                 : bitmap.convertToFormat(QImage::Format_RGB32);
    const uint32_t keyPixel = ToPixel(key) & 0x00FFFFFFu;
    const int w = image.width();
    const int h = image.height();
    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> runs, previous;
    size_t bandStart = 0;
    bool anyKey = false;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        runs.clear();
        for (int x = 0; x < w;) {
            while (x < w && (line[x] & 0x00FFFFFFu) == keyPixel) {
                anyKey = true;
                ++x;
            }
            const int start = x;
            while (x < w && (line[x] & 0x00FFFFFFu) != keyPixel)
                ++x;
            if (x > start)
                runs.emplace_back(start, x - start);
        }
        if (y > 0 && runs == previous) {
            for (size_t i = bandStart; i < rects.size(); ++i)
                rects[i].setHeight(rects[i].height() + 1);
            continue;
        }
        bandStart = rects.size();
        for (const auto& [x, len] : runs)
            rects.emplace_back(x, y, len, 1);
        std::swap(runs, previous);
    }
    if (cut)
        *cut = anyKey;
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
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
