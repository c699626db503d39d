/*
 * Loads skin pictures, makes their key colour transparent, turns them into outlines and copies the
 * window background behind an element. Each picture passes size and completeness checks before it
 * is decoded, and comes out with 32 bits per pixel. The overload for elements also charges the
 * picture to the nearest host window. Failures come back as a null image or an empty optional, so
 * callers have to test for them.
 */
#include "SkinImage.h"

#include "ISkinHost.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QImageReader>
#include <QWidget>
#include <vector>

ISkinHost* ISkinHost::Of(const QWidget* element)
{
    // Looks at the direct parent only. BackgroundUnder relies on that, since an element's geometry
    // is given in its parent's coordinates.
    return element ? dynamic_cast<ISkinHost*>(element->parentWidget()) : nullptr;
}

ISkinHost* ISkinHost::Above(const QWidget* element)
{
    for (const QWidget* w = element ? element->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* host = dynamic_cast<ISkinHost*>(const_cast<QWidget*>(w)))
            return host;
    return nullptr;
}

namespace {

// An uncompressed BMP whose pixel rows run past the end of the file: Qt's reader stops at the end
// and hands back an image whose other rows were never written, whatever memory held before.
bool IsCutShortBmp(const QString& path, qint64 fileSize)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The 14-byte file header and the 40-byte info header. Anything shorter, or without the BM
    // mark, is not judged here but left to the image reader.
    const QByteArray head = f.read(54);
    if (head.size() < 54 || !head.startsWith("BM"))
        return false;
    const quint32 offset = qFromLittleEndian<quint32>(head.constData() + 10);
    const qint64 width = std::abs(qFromLittleEndian<qint32>(head.constData() + 18));
    // A negative height marks rows stored from the top down; only the number of rows matters here.
    const qint64 height = std::abs(qFromLittleEndian<qint32>(head.constData() + 22));
    const quint16 bits = qFromLittleEndian<quint16>(head.constData() + 28);
    const quint32 compression = qFromLittleEndian<quint32>(head.constData() + 30);
    if (compression != 0 && compression != 3) // RLE sizes depend on their content
        return false;
    // Rows are padded to whole 32-bit words: 5 pixels at 24 bits are 120 bits, which round up to 4
    // words or 16 bytes.
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    return qint64(offset) + rowBytes * height > fileSize;
}

} // namespace

namespace SkinImage {

QImage Load(const QString& path, QString* why)
{
    const auto fail = [&](const QString& reason) {
        if (why)
            *why = reason;
        return QImage();
    };
    const QFileInfo info(path);
    if (!info.isFile())
        return fail(QCoreApplication::translate("SkinImage", "is missing"));
    // The largest picture allowed, kMaxSide square in 32 bits, must be readable; nothing larger.
    QImageReader::setAllocationLimit(int(qint64(kMaxSide) * kMaxSide * 4 / (1024 * 1024)));
    // The limit just set comes to 256 MB and is shared by all image readers in the process, not
    // just this one.
    QImageReader reader(path);
    // Top-down BMPs give a negative height.
    const QSize size = reader.size();
    // A reader that cannot tell the size beforehand reports -1 by -1, which passes as 1 by 1; the
    // second size check, after decoding, covers that case.
    const int w = std::abs(size.width()), h = std::abs(size.height());
    if (w > kMaxSide || h > kMaxSide)
        return fail(QCoreApplication::translate("SkinImage", "is %1x%2 pixels; at most %3 per side").arg(w).arg(h).arg(kMaxSide));
    if (IsCutShortBmp(path, info.size()))
        return fail(QCoreApplication::translate("SkinImage", "is cut short: its pixels run past the end of the file"));
    QImage image = reader.read();
    if (image.isNull())
        return fail(QCoreApplication::translate("SkinImage", "cannot be decoded: %1").arg(reader.errorString()));
    if (image.width() > kMaxSide || image.height() > kMaxSide)
        return fail(QCoreApplication::translate("SkinImage", "is %1x%2 pixels; at most %3 per side").arg(image.width()).arg(image.height()).arg(kMaxSide));
    // One pixel layout for all file formats, with no alpha channel.
    image = image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return fail(QCoreApplication::translate("SkinImage", "is too large to hold in memory"));
    return image;
}

QImage Load(const QWidget* element, const QString& path)
{
    QImage image = Load(path);
    ISkinHost* host = ISkinHost::Above(element);
    // Charged only after a successful decode, so a failed file costs nothing. A refusal looks to
    // the caller just like a failed load. With no host above the element, nothing is charged.
    if (!image.isNull() && host && !host->TakePixels(qint64(image.width()) * image.height(), path))
        return QImage();
    return image;
}

QImage Keyed(const QImage& image, COLORREF key)
{
    if (image.isNull())
        return image;
    // The copy needs an alpha channel to clear. The caller's image stays as it was, because
    // writing to a shared image detaches it first.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    if (out.isNull())
        return out;
    // The loop sets each pixel's top byte to 0xFF before comparing, so only its colour counts.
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

// Reads the picture row by row as runs of kept pixels and grows rectangles downwards while the
// runs stay the same. A null picture gives an empty region. When no region is returned, cut is
// left untouched.
std::optional<QRegion> KeptRegion(const QImage& bitmap, COLORREF key, bool* cut)
{
    const QImage image = bitmap.format() == QImage::Format_RGB32 ? bitmap
                                                                 : bitmap.convertToFormat(QImage::Format_RGB32);
    if (image.isNull() && !bitmap.isNull())
        return std::nullopt;
    const uint32_t keyPixel = ToPixel(key) & 0x00FFFFFFu;
    const int w = image.width();
    const int h = image.height();
    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> runs, previous;
    // Index of the first rectangle in the current band; from there to the end of the list are the
    // ones that grow together.
    size_t bandStart = 0;
    bool anyKey = false;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        runs.clear();
        // Each pass skips key pixels and then measures one kept run. With K for key, the row K K A
        // A K B gives the runs (2, 2) and (5, 1).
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
        // Three equal rows with two runs each become two rectangles of height 3, not six of height
        // 1. The remembered runs need no change, as they are the same.
        if (y > 0 && runs == previous) {
            for (size_t i = bandStart; i < rects.size(); ++i)
                rects[i].setHeight(rects[i].height() + 1);
            continue;
        }
        // A row of key pixels alone adds no rectangle but still starts a band, so the rectangles
        // above it stop growing.
        bandStart = rects.size();
        // Checked before adding, so the list never exceeds the limit.
        if (rects.size() + runs.size() > size_t(kMaxOutlineRects))
            return std::nullopt;
        for (const auto& [x, len] : runs)
            rects.emplace_back(x, y, len, 1);
        // Keeps this row for comparison with the next and reuses the other list's storage, which
        // is cleared at the start of that row.
        std::swap(runs, previous);
    }
    if (cut)
        *cut = anyKey;
    QRegion region;
    // setRects takes the rectangles as they are and needs them sorted by row and then column,
    // without overlap, and with equal heights within a band. The scan order and the bands provide
    // that.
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
    if (under.isNull())
        return under;
    under.fill(Qt::black);
    const QImage& back = host->OffscreenBackground();
    // The element's place in its parent, which is also its place in the background picture.
    const QRect area = element->geometry();
    const QRect inside = area.intersected(back.rect());
    // Copies four bytes per pixel, so the host's background must be a 32-bit image. An element at
    // x 10 and 50 wide over a background 40 wide gets 30 pixels, or 120 bytes, per row. With no
    // overlap the rectangle is empty and the loop does not run.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::memcpy(under.scanLine(y - area.top()) + (inside.left() - area.left()) * 4,
                    back.constScanLine(y) + inside.left() * 4, size_t(inside.width()) * 4);
    return under;
}

} // namespace SkinImage
