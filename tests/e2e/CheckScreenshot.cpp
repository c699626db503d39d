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

} // namespace

int main(int argc, char** argv)
{
    if (argc == 10 && std::string(argv[1]) == "scaled")
        return Scaled(argv);
    if (argc == 7 && std::string(argv[1]) == "preview")
        return Preview(argv);
    if (argc == 3 && std::string(argv[1]) == "nokey")
        return NoKey(argv);
    std::fprintf(stderr, "usage: check_screenshot scaled SHOT1 X1 Y1 SHOT2 X2 Y2 W H < skin.jsonl\n"
                         "     | preview PREVIEW.png SHOT X Y SCALE < skin.jsonl | nokey SHOT\n");
    return 2;
}
