// Checks screenshots of the skinned window.
//   check_screenshot scaled SHOT1 X1 Y1 SHOT2 X2 Y2 W H < skin.jsonl
//     SHOT2 at 2× equals SHOT1 doubled pixel for pixel over the W × H window, outline included;
//     text (captions, labels, edit fields, lists, combo boxes, the control's status) is drawn from
//     outlines at each scale and is left out, by the rectangles of "skinrec-skin check".
//   check_screenshot preview PREVIEW.png SHOT X Y SCALE < skin.jsonl
//     the window in SHOT at X, Y is PREVIEW pixel for pixel, its transparent pixels showing the
//     black screen behind; text rectangles (at PREVIEW's scale to the skin) left out as above.
//   check_screenshot nokey SHOT
//     no pixel lies within 80 (RGB distance) of the see-through colour, and the picture is not blank.
//   check_screenshot find SHOT CARD.bmp
//     the popup's card lies somewhere in SHOT at 1×: nine in ten of its pixels outside the page
//     (10, 30 inset) and the see-through colour are exactly there, and the page on it is drawn
//     (mostly light, not black); prints where.
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QRect>
#include <QSet>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

bool InText(const std::vector<QRect>& text, int x, int y)
{
    for (const QRect& r : text)
        if (r.contains(x, y))
            return true;
    return false;
}

std::vector<QRect> TextRects()
{
    static const QSet<QString> textSections{"CAPTION", "LABELINFO", "EDITBOXINFO", "CONTROL", "LISTBOXINFO", "COMBOBOXINFO"};
    std::vector<QRect> out;
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return out;
    while (!in.atEnd()) {
        const QJsonObject o = QJsonDocument::fromJson(in.readLine()).object();
        const QJsonArray r = o.value("rect").toArray();
        if (textSections.contains(o.value("section").toString()) && r.size() == 4)
            out.emplace_back(QPoint(r[0].toInt(), r[1].toInt()), QPoint(r[2].toInt() - 1, r[3].toInt() - 1));
    }
    return out;
}

int Scaled(char** argv)
{
    const QImage a(QString::fromLocal8Bit(argv[2])), b(QString::fromLocal8Bit(argv[5]));
    const int x1 = std::atoi(argv[3]), y1 = std::atoi(argv[4]), x2 = std::atoi(argv[6]), y2 = std::atoi(argv[7]);
    const int w = std::atoi(argv[8]), h = std::atoi(argv[9]);
    if (a.isNull() || b.isNull())
        return 2;
    const std::vector<QRect> text = TextRects();
    int compared = 0, differ = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (InText(text, x, y))
                continue;
            ++compared;
            const QRgb p = a.pixel(x1 + x, y1 + y);
            for (int d = 0; d < 4; ++d)
                if (b.pixel(x2 + 2 * x + d % 2, y2 + 2 * y + d / 2) != p) {
                    if (++differ <= 5)
                        std::printf("differs at %d,%d\n", x, y);
                    break;
                }
        }
    std::printf("%d of %d pixels differ, %zu text rectangles left out\n", differ, compared, text.size());
    return differ == 0 && compared > w * h / 2 ? 0 : 1;
}

int Preview(char** argv)
{
    const QImage preview = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_ARGB32);
    const QImage shot(QString::fromLocal8Bit(argv[3]));
    const int x0 = std::atoi(argv[4]), y0 = std::atoi(argv[5]);
    if (preview.isNull() || shot.isNull())
        return 2;
    const std::vector<QRect> text = TextRects();
    // The skin's own size is the preview's at scale 1; text rectangles are in skin pixels.
    const int scale = std::max(1, std::atoi(argv[6]));
    int compared = 0, differ = 0;
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x) {
            if (InText(text, x / scale, y / scale))
                continue;
            ++compared;
            const QRgb p = preview.pixel(x, y);
            const QRgb want = qAlpha(p) == 0 ? qRgb(0, 0, 0) : p;
            if ((shot.pixel(x0 + x, y0 + y) & 0xFFFFFF) != (want & 0xFFFFFF) && ++differ <= 5)
                std::printf("differs at %d,%d\n", x, y);
        }
    std::printf("%d of %d pixels differ\n", differ, compared);
    return differ == 0 && compared > preview.width() * preview.height() / 2 ? 0 : 1;
}

int NoKey(char** argv)
{
    const QImage shot = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull())
        return 2;
    int near = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y);
            const int dr = qRed(p) - 255, dg = qGreen(p), db = qBlue(p) - 255;
            if (std::sqrt(double(dr * dr + dg * dg + db * db)) <= 80)
                ++near;
            if (colours.size() < 1000)
                colours.insert(p);
        }
    std::printf("%d pixels near the key colour, %lld colours\n", near, qlonglong(colours.size()));
    return near == 0 && colours.size() >= 100 ? 0 : 1;
}

int Find(char** argv)
{
    const QImage shot = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    const QImage card = QImage(QString::fromLocal8Bit(argv[3])).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull() || card.isNull())
        return 2;
    const QRect page(10, 30, card.width() - 20, card.height() - 40);
    std::vector<QPoint> kept;
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x)
            if (!page.contains(x, y) && (card.pixel(x, y) & 0xFFFFFF) != 0xFF00FF)
                kept.emplace_back(x, y);
    const auto at = [&](const QImage& image, int x, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]; };
    const auto differing = [&](int x0, int y0, size_t stride, int limit) {
        int differ = 0;
        for (size_t i = 0; i < kept.size() && differ <= limit; i += stride)
            differ += at(shot, x0 + kept[i].x(), y0 + kept[i].y()) != at(card, kept[i].x(), kept[i].y());
        return differ;
    };
    const int allowed = int(kept.size()) / 10;
    const size_t sampleStride = std::max<size_t>(1, kept.size() / 64);
    for (int y0 = 0; y0 + card.height() <= shot.height(); ++y0)
        for (int x0 = 0; x0 + card.width() <= shot.width(); ++x0) {
            if (differing(x0, y0, sampleStride, 12) > 12) // a quick look at a sample first
                continue;
            if (const int differ = differing(x0, y0, 1, allowed); differ <= allowed) {
                int light = 0;
                for (int y = page.top(); y <= page.bottom(); ++y)
                    for (int x = page.left(); x <= page.right(); ++x) {
                        const QRgb p = at(shot, x0 + x, y0 + y);
                        light += qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
                    }
                const int percent = 100 * light / std::max(1, page.width() * page.height());
                std::printf("the card is at %d,%d (%d of %zu pixels differ), its page %d%% light\n", x0, y0, differ,
                            kept.size(), percent);
                return percent >= 60 ? 0 : 1;
            }
        }
    std::printf("the card is nowhere\n");
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 10 && std::string(argv[1]) == "scaled")
        return Scaled(argv);
    if (argc == 7 && std::string(argv[1]) == "preview")
        return Preview(argv);
    if (argc == 3 && std::string(argv[1]) == "nokey")
        return NoKey(argv);
    if (argc == 4 && std::string(argv[1]) == "find")
        return Find(argv);
    std::fprintf(stderr, "usage: check_screenshot scaled SHOT1 X1 Y1 SHOT2 X2 Y2 W H < skin.jsonl\n"
                         "     | preview PREVIEW.png SHOT X Y SCALE < skin.jsonl | nokey SHOT | find SHOT CARD.bmp\n");
    return 2;
}
