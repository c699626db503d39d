// Paints one colour skin: its background, button strips, icon and popup bitmap, and its Skin.ini.
// Buttons are painted over the very background they sit on, so their edges blend without a key colour.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// Shades that the painting code does not fix itself are derived from these four with lighter() and
// darker(), so a new theme needs no other colour. The text, accent and panel colours also go into
// Skin.ini through Hex().
struct Theme {
    QColor base;    // body colour
    QColor accent;  // rims and highlights
    QColor text;    // label text
    QColor panel;   // waveform panel
};

// The key is the THEME argument, matched exactly and with case. CSkinDialog::SkinCatalogue lists
// the same eight names, there with menu ampersands.
const std::map<QString, Theme> kThemes = {
    {"Orange", {QColor(0xE0, 0x78, 0x20), QColor(0xFF, 0xC0, 0x70), QColor(0xFF, 0xF4, 0xE0), QColor(0x20, 0x14, 0x08)}},
    {"Black", {QColor(0x30, 0x32, 0x36), QColor(0x9A, 0xA4, 0xB0), QColor(0xE8, 0xEC, 0xF0), QColor(0x08, 0x0A, 0x0C)}},
    {"Purple", {QColor(0x6A, 0x3C, 0xA8), QColor(0xC8, 0xA8, 0xF0), QColor(0xF4, 0xEC, 0xFF), QColor(0x12, 0x0A, 0x20)}},
    {"Blue", {QColor(0x24, 0x5C, 0xB0), QColor(0x9C, 0xC8, 0xFF), QColor(0xEC, 0xF4, 0xFF), QColor(0x06, 0x10, 0x22)}},
    {"Red", {QColor(0xB0, 0x24, 0x2C), QColor(0xFF, 0xA0, 0xA0), QColor(0xFF, 0xEE, 0xEE), QColor(0x20, 0x06, 0x08)}},
    {"Gray", {QColor(0x80, 0x84, 0x8C), QColor(0xDC, 0xE0, 0xE6), QColor(0xFF, 0xFF, 0xFF), QColor(0x16, 0x18, 0x1C)}},
    {"Pink", {QColor(0xD8, 0x5A, 0x98), QColor(0xFF, 0xC8, 0xE4), QColor(0xFF, 0xF0, 0xF8), QColor(0x24, 0x0A, 0x16)}},
    {"Deluxe", {QColor(0x2A, 0x22, 0x18), QColor(0xE0, 0xB8, 0x60), QColor(0xF8, 0xE8, 0xC0), QColor(0x0C, 0x08, 0x04)}},
};

// KeyOut writes this colour where a picture is see-through, and main writes the same value into
// Skin.ini as COLOR=0xFF00FF; the two must change together. An opaque pixel of exactly this colour
// could not be told from a see-through one.
const QColor kKey(255, 0, 255);
// The window's size in pixels. The rectangles in Background and main are absolute numbers that
// assume 568 by 520, so a new size means moving them too.
constexpr int kW = 568;
constexpr int kH = 520;

using Glyph = std::function<void(QPainter&, const QRectF&, QColor)>;

// One entry gives both a picture and a Skin.ini record. The rect is in the coordinates of the
// picture the button sits on, which is the window for the main buttons and the popup for its exit
// button, and Strip makes a bitmap four times as wide as it.
struct Button {
    const char* name;
    const char* file;
    QRect rect;
    const char* tip;
    Glyph glyph;
    QColor face; // the button's own colour; invalid = the theme's accent
};

// The colour handed in is ignored, so the dot stays red in the greyed state as well.
void Record(QPainter& p, const QRectF& r, QColor) { p.setBrush(QColor(0xE8, 0x20, 0x20)); p.setPen(Qt::NoPen); p.drawEllipse(r.center(), r.width() * 0.22, r.width() * 0.22); }
void Pause(QPainter& p, const QRectF& r, QColor c)
{
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    // Offsets of 1.6 and 0.6 bar widths put the bars evenly about the centre with a gap of 1.2
    // widths. In a 52 pixel button the face is 49 wide, so a bar is 5.88 and the gap about 7
    // pixels.
    const double w = r.width() * 0.12, h = r.height() * 0.42;
    p.drawRoundedRect(QRectF(r.center().x() - w * 1.6, r.center().y() - h / 2, w, h), 2, 2);
    p.drawRoundedRect(QRectF(r.center().x() + w * 0.6, r.center().y() - h / 2, w, h), 2, 2);
}
void Stop(QPainter& p, const QRectF& r, QColor c)
{
    p.setBrush(c);
    p.setPen(Qt::NoPen);
    const double s = r.width() * 0.36;
    p.drawRoundedRect(QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s), 3, 3);
}
void Text(QPainter& p, const QRectF& r, QColor c, const QString& text, double size)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // The size is cut to whole pixels: "kbps" on a 40 pixel button has a face 37 wide, 37 * 0.24 =
    // 8.88, and so is set at 8 pixels. It must come out at 1 or more, as Qt refuses a pixel size
    // of zero.
    f.setPixelSize(int(size));
    f.setBold(true);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}
void Gear(QPainter& p, const QRectF& r, QColor c)
{
    p.setPen(QPen(c, 2.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF m = r.center();
    const double ro = r.width() * 0.30, ri = r.width() * 0.17;
    // Eight teeth, 45 degrees apart. Each is drawn along the x axis of a turned painter, and save
    // and restore keep the turns from adding up.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(m);
        p.rotate(i * 45);
        p.drawLine(QPointF(ri, 0), QPointF(ro, 0));
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    // The ring lies one pixel outside the teeth's inner ends, so the two join without a gap.
    p.drawEllipse(m, ri + 1, ri + 1);
}
void Minimize(QPainter& p, const QRectF& r, QColor c)
{
    p.setPen(QPen(c, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + r.width() * 0.3, r.center().y() + 3), QPointF(r.right() - r.width() * 0.3, r.center().y() + 3));
}
void Close(QPainter& p, const QRectF& r, QColor c)
{
    p.setPen(QPen(c, 2.4, Qt::SolidLine, Qt::RoundCap));
    const double d = r.width() * 0.2;
    p.drawLine(r.center() + QPointF(-d, -d), r.center() + QPointF(d, d));
    p.drawLine(r.center() + QPointF(-d, d), r.center() + QPointF(d, -d));
}

// The window's shape. Background leaves what lies outside this path transparent, and KeyOut turns
// that into the key colour, which gives the rounded corners.
QPainterPath Outline()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, kW, kH), 22, 22);
    return path;
}

// Shapes are painted smooth on a transparent picture; then each pixel becomes either the key colour
// or an opaque colour laid over the rim colour, so no edge pixel is a blend towards the key.
QImage KeyOut(const QImage& painted, QColor rim)
{
    // The result has no alpha channel: from here on only the key colour marks a see-through pixel.
    QImage out(painted.size(), QImage::Format_RGB32);
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
            const QColor c = painted.pixelColor(x, y);
            // Half cover decides: alpha 127 becomes the key colour, alpha 128 is kept and made
            // opaque.
            if (c.alpha() < 128) {
                out.setPixelColor(x, y, kKey);
                continue;
            }
            // The pixel is mixed with the rim by its own alpha. With alpha 192 (about 0.753), a
            // red of 200 over a rim red of 100 gives 200 * 0.753 + 100 * 0.247, about 175. A fully
            // opaque pixel comes through unchanged.
            const double a = c.alphaF();
            out.setPixelColor(x, y, QColor::fromRgbF(c.redF() * a + rim.redF() * (1 - a), c.greenF() * a + rim.greenF() * (1 - a),
                                                     c.blueF() * a + rim.blueF() * (1 - a)));
        }
    return out;
}

QImage Transparent(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before shapes are painted with
    // soft edges on it.
    img.fill(Qt::transparent);
    return img;
}

// Layers are painted from back to front: body, rims, title strip, then the panels. Several panel
// rectangles are repeated as numbers in the Skin.ini text in main and have to agree with it.
QImage Background(const Theme& t)
{
    QImage img = Transparent(kW, kH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient body(0, 0, 0, kH);
    body.setColorAt(0, t.base.lighter(135));
    body.setColorAt(0.5, t.base);
    body.setColorAt(1, t.base.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(Outline());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(t.accent, 2));
    p.drawRoundedRect(QRectF(2, 2, kW - 4, kH - 4), 20, 20);
    p.setPen(QPen(t.base.darker(200), 1));
    // The half pixel offset centres the one pixel pen on the outermost pixels instead of letting
    // it straddle two rows. This dark line is also the rim colour given to KeyOut below, so the
    // softened edge blends into it.
    p.drawRoundedRect(QRectF(0.5, 0.5, kW - 1, kH - 1), 22, 22);

    // Title strip.
    QLinearGradient title(0, 8, 0, 48);
    title.setColorAt(0, QColor(255, 255, 255, 70));
    // The white fades to nothing at y = 48, exactly where the strip ends (8 + 40), so no lower
    // edge shows.
    title.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(title);
    p.drawRoundedRect(QRectF(10, 8, kW - 20, 40), 14, 14);

    // Waveform panel: the capture control draws into (19, 63, 548, 228).
    p.setBrush(t.accent.darker(150));
    // The frame reaches 6 pixels beyond the panel on each side: 13 to 554 around 19 to 548, and 57
    // to 234 around 63 to 228.
    p.drawRoundedRect(QRectF(13, 57, 541, 177), 8, 8);
    p.setBrush(t.panel);
    p.drawRect(QRect(19, 63, 529, 165));
    p.setPen(QPen(t.accent.darker(120), 1, Qt::DotLine));
    // Gives lines at y = 104, 145, 186 and 227; the last is the panel's bottom row, since 228 is
    // already outside.
    for (int y = 63 + 41; y < 228; y += 41)
        p.drawLine(19, y, 547, y);

    // Status panel behind the control's status view.
    p.setPen(Qt::NoPen);
    p.setBrush(t.accent.darker(150));
    p.drawRoundedRect(QRectF(296, 246, 258, 92), 8, 8);
    p.setBrush(t.panel);
    // Covers 300,250 to 550,334, the same rectangle that main writes as CONTROL.
    p.drawRect(QRect(300, 250, 250, 84));

    // Field strip, and the panel of the list of takes below it.
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(QRectF(13, 348, 541, 40), 10, 10);
    p.setBrush(t.accent.darker(150));
    p.drawRoundedRect(QRectF(13, 396, 541, 112), 8, 8);
    p.setBrush(t.panel);
    // Covers 19,402 to 548,502, the rectangle of LIST_TAKES in Skin.ini.
    p.drawRect(QRect(19, 402, 529, 100));
    p.end();
    return KeyOut(img, t.base.darker(200));
}

// A four-state strip of a round button painted over the background under it.
QImage Strip(const QImage& back, const Button& b, const Theme& t)
{
    const QSize s = b.rect.size();
    // State n fills the columns from n * width: for a 64 pixel button the strip is 256 wide and
    // state 2 starts at 128. The states look plain (0), lit (1), pushed in (2) and greyed (3).
    QImage strip(s.width() * 4, s.height(), QImage::Format_RGB32);
    QPainter p(&strip);
    // The piece of background is taken from the finished, keyed picture, so the corners around the
    // round face match what surrounds the button in the window. The rect must lie inside that
    // picture, as QImage::copy fills anything beyond it with zero pixels.
    const QImage under = back.copy(b.rect);
    for (int state = 0; state < 4; ++state) {
        p.save();
        p.translate(state * s.width(), 0);
        p.drawImage(0, 0, under);
        // Set anew for each state because restore() at the end of the loop drops it again.
        p.setRenderHint(QPainter::Antialiasing);
        // Nothing clips a state to its own cell, so the inset has to hold the pen and the shift.
        // On the right, 1.5 pixels less the 0.8 shift and half of the 1.2 pen leaves 0.1, which
        // keeps state 2 from touching state 3.
        const QRectF r = QRectF(QPointF(1.5, 1.5), QSizeF(s) - QSizeF(3, 3)).translated(state == 2 ? 0.8 : 0, state == 2 ? 0.8 : 0);
        const QColor face = b.face.isValid() ? b.face : t.accent;
        // These two shades are replaced below for the greyed state, so neither the button's own
        // face colour nor the theme's accent shows there.
        QColor top = face.lighter(state == 1 ? 150 : 125), bottom = face.darker(state == 2 ? 190 : 150);
        if (state == 3) {
            top = QColor(170, 170, 170);
            bottom = QColor(110, 110, 110);
        }
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        // The pushed state swaps the two ends, dark above and light below, which makes the face
        // look hollow.
        g.setColorAt(0, state == 2 ? bottom : top);
        g.setColorAt(1, state == 2 ? top : bottom);
        p.setBrush(g);
        p.setPen(QPen(t.base.darker(230), 1.2));
        p.drawEllipse(r);
        // The highlight covers the upper half only, and is left out for the pushed state so that
        // the face looks sunken.
        if (state != 2) {
            QRadialGradient shine(r.center() - QPointF(0, r.height() * 0.25), r.width() * 0.45);
            shine.setColorAt(0, QColor(255, 255, 255, state == 1 ? 150 : 100));
            shine.setColorAt(1, QColor(255, 255, 255, 0));
            p.setBrush(shine);
            p.setPen(Qt::NoPen);
            p.drawEllipse(r.adjusted(3, 2, -3, -r.height() / 2));
        }
        // The glyph comes last, over the highlight, and gets the shifted rectangle so that it
        // moves with the face.
        b.glyph(p, r, state == 3 ? QColor(80, 80, 80) : QColor(0x20, 0x20, 0x24));
        p.restore();
    }
    return strip;
}

// The size of 28 by 28 equals the ICON rectangle in Skin.ini, 16,14 to 44,42.
QImage Icon(const Theme& t)
{
    QImage img = Transparent(28, 28);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(t.accent);
    p.drawEllipse(QRect(0, 0, 28, 28));
    p.setBrush(QColor(0xE8, 0x20, 0x20));
    p.drawEllipse(QRect(8, 8, 12, 12));
    p.end();
    return KeyOut(img, t.accent.darker(130));
}

// The background of the popup, 260 by 150. main paints it a second time to cut the base for the
// popup's exit button from it, so both calls must give the same pixels.
QImage Popup(const Theme& t)
{
    QImage img = Transparent(260, 150);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 150);
    g.setColorAt(0, t.base.lighter(140));
    g.setColorAt(1, t.base.darker(150));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, 260, 150), 12, 12);
    p.drawPath(path);
    p.setPen(QPen(t.accent, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2, 2, 256, 146), 10, 10);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawRect(QRect(10, 30, 240, 110));
    Text(p, QRectF(12, 6, 120, 20), t.text, QStringLiteral("skinrec"), 13);
    p.end();
    return KeyOut(img, t.accent);
}

// The list's scroll bar: a groove, arrows and a thumb, each active one lighter.
QImage Track(const Theme& t)
{
    // Track, Arrow and Thumb are all 14 pixels wide so that they line up. They are filled with the
    // panel colour instead of the key, so their soft edges blend into the list behind them.
    QImage img(14, 40, QImage::Format_RGB32);
    img.fill(t.panel);
    QPainter p(&img);
    p.fillRect(QRect(5, 0, 4, 40), t.accent.darker(260));
    return img;
}

QImage Arrow(const Theme& t, bool up, bool active)
{
    QImage img(14, 14, QImage::Format_RGB32);
    img.fill(t.panel);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(active ? t.accent.lighter(130) : t.accent.darker(140));
    p.drawRoundedRect(QRectF(0.5, 0.5, 13, 13), 3, 3);
    p.setBrush(t.panel);
    QPolygonF tri;
    // The two triangles mirror each other about the middle at y = 7: tip 4 against 10, base 9.5
    // against 4.5.
    if (up)
        tri << QPointF(7, 4) << QPointF(11, 9.5) << QPointF(3, 9.5);
    else
        tri << QPointF(7, 10) << QPointF(11, 4.5) << QPointF(3, 4.5);
    p.drawPolygon(tri);
    return img;
}

QImage Thumb(const Theme& t, bool active)
{
    QImage img(14, 24, QImage::Format_RGB32);
    img.fill(t.panel);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(active ? t.accent.lighter(120) : t.accent);
    p.drawRoundedRect(QRectF(2, 1, 10, 22), 4, 4);
    return img;
}

// The combo box's drop button: four states of a small arrow button.
QImage DropStrip(const Theme& t)
{
    QImage img(16 * 4, 20, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int state = 0; state < 4; ++state) {
        // The half pixel offset and the size of 15 by 19 keep the one pixel outline inside the
        // state's own 16 by 20 cell.
        const QRectF r(state * 16 + 0.5, 0.5, 15, 19);
        p.fillRect(QRectF(state * 16, 0, 16, 20), t.panel);
        // The states come in the same order as in Strip: plain, lit, pushed, greyed.
        const QColor face = state == 3 ? QColor(140, 140, 140) : state == 1 ? t.accent.lighter(125) : state == 2 ? t.accent.darker(150) : t.accent;
        p.setPen(QPen(t.base.darker(230), 1));
        p.setBrush(face);
        p.drawRoundedRect(r, 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(t.panel);
        p.drawPolygon(QPolygonF{QPointF(state * 16 + 4, 8), QPointF(state * 16 + 12, 8), QPointF(state * 16 + 8, 13)});
    }
    return img;
}

bool Save(const QImage& img, const QString& path)
{
    // The alpha channel is dropped on saving; by now the see-through pixels already carry the key
    // colour.
    if (img.convertToFormat(QImage::Format_RGB888).save(path, "BMP"))
        return true;
    std::fprintf(stderr, "skinrec-skingen: cannot write %s\n", qPrintable(path));
    return false;
}

// Padding to six digits keeps leading zeros, so the Blue panel gives 0x061022. The mask removes
// the alpha byte that rgb() sets, and since toUpper() also turns the prefix into 0X, the x is put
// back last.
QString Hex(QColor c) { return QStringLiteral("0x%1").arg(c.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper().replace("0X", "0x"); }

} // namespace

int main(int argc, char* argv[])
{
    // Drawing text needs this object to exist first. It also takes Qt's own options, such as
    // -platform, out of argc and argv, so the count below sees only what is left.
    QGuiApplication app(argc, argv);
    if (argc != 3 || !kThemes.count(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "usage: skinrec-skingen OUTDIR THEME\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const Theme& t = kThemes.at(name);
    // A folder that cannot be made shows up as a failed Save just below, which names the path.
    QDir().mkpath(out);

    const QColor dark(0x30, 0x30, 0x34);
    // The order here is the order of the numbered records in [BUTTONINFO].
    const std::vector<Button> buttons = {
        // The first pause is hidden by every load; the second one is the one users press.
        {"BUTTON_PAUSE", "btn_pause.bmp", QRect(40, 246, 64, 64), "Pause", Pause, {}},
        {"BUTTON_PLAY", "btn_record.bmp", QRect(40, 246, 64, 64), "Record", Record, {}},
        {"BUTTON_PAUSE", "btn_pause.bmp", QRect(116, 252, 52, 52), "Pause", Pause, {}},
        {"BUTTON_STOP", "btn_stop.bmp", QRect(180, 252, 52, 52), "Stop", Stop, {}},
        {"BUTTON_EDIT1", "btn_devices.bmp", QRect(244, 258, 40, 40), "Sound devices and waveform", Gear, {}},
        {"BUTTON_EDIT2", "btn_bitrate.bmp", QRect(244, 304, 40, 40), "MP3 bitrate",
         [](QPainter& p, const QRectF& r, QColor c) { Text(p, r, c, QStringLiteral("kbps"), r.width() * 0.24); }, {}},
        {"BUTTON_MINIMIZE", "btn_minimize.bmp", QRect(500, 14, 26, 26), "Minimize", Minimize, {}},
        {"BUTTON_EXIT", "btn_exit.bmp", QRect(530, 14, 26, 26), "Exit", Close, QColor(0xE0, 0x50, 0x50)},
    };
    (void)dark;

    const QImage back = Background(t);
    // The first failure skips the rest of this line only. Further down Save stands before ok, so
    // the other pictures are still tried and an earlier failure is kept.
    bool ok = Save(back, out + "/back.bmp") && Save(Icon(t), out + "/icon.bmp") && Save(Popup(t), out + "/dlgTaskNotifier.bmp");
    std::map<QString, bool> written;
    QByteArray ini;
    ini += "; skinrec skin \"" + name.toUtf8() + "\"\n[Screen]\nMain=back.bmp\n\n[TRANSPARENT]\nCOLOR=0xFF00FF\n\n";
    ini += "[CONTROL]\nCONTROL=300,250,550,334\n\n[ICON]\nICON=icon.bmp,16,14,44,42\n\n";
    ini += "[CAPTION]\nCAPTION=CAPTION,54,17,400,40,skinrec,DejaVu Sans,13," + Hex(t.text).toUtf8() + "\n\n";
    ini += "[BUTTONINFO]\n";
    int n = 0;
    for (const Button& b : buttons) {
        // Buttons that share a file share their look; paint each file once, at the first place.
        if (!written[b.file]) {
            ok = Save(Strip(back, b, t), out + "/" + b.file) && ok;
            written[b.file] = true;
        }
        // QRect::right() and bottom() name the last pixel inside, so 1 is added to give the edge
        // after it: the record button at 40,246 with size 64 is written as 40,246,104,310. Fields
        // are joined by commas without escaping, so a tip must not contain one.
        ini += QByteArray::number(++n) + "=" + b.name + "," + b.file + "," + QByteArray::number(b.rect.left()) + ","
               + QByteArray::number(b.rect.top()) + "," + QByteArray::number(b.rect.right() + 1) + ","
               + QByteArray::number(b.rect.bottom() + 1) + "," + b.tip + ",F\n";
    }
    const QByteArray text = Hex(t.text).toUtf8();
    ini += "\n[LABELINFO]\n";
    ini += "1=LABEL_WAVE,22,359,146,380,Floating at,DejaVu Sans,9," + text + "\n";
    ini += "2=LABEL_HINT,22,230,300,246,Right-click for colours,DejaVu Sans,8," + Hex(t.accent).toUtf8() + "\n";
    ini += "\n[EDITBOXINFO]\n";
    const char* names[] = {"EDIT_LEFT", "EDIT_TOP", "EDIT_RIGHT", "EDIT_BOTTOM"};
    for (int i = 0; i < 4; ++i) {
        // The fields start at 150, 214, 278 and 342, each 56 wide with 8 between them; the last
        // ends at 398, before the combo box at 412.
        const int x = 150 + i * 64;
        ini += QByteArray::number(i + 1) + "=" + names[i] + "," + QByteArray::number(x) + ",356," + QByteArray::number(x + 56)
               + ",380," + Hex(t.panel).toUtf8() + "," + text + "," + Hex(t.accent).toUtf8() + ",TRUE\n";
    }
    // The popup's exit button, painted over the popup's own title strip.
    const QImage popup = Popup(t);
    // The rect is in popup coordinates and is repeated as 234,6,254,26 in the record below; change
    // both together.
    const Button exit{"TASKBUTTON_EXIT", "task_exit.bmp", QRect(234, 6, 20, 20), "Close", Close, QColor(0xE0, 0x50, 0x50)};
    ok = Save(Strip(popup, exit, t), out + "/task_exit.bmp") && ok;
    ini += "\n[TASKBARBUTTON]\n1=TASKBUTTON_EXIT,task_exit.bmp,234,6,254,26,Close,F\n";
    ok = Save(Track(t), out + "/sb_track.bmp") && Save(Arrow(t, true, false), out + "/sb_up.bmp")
         && Save(Arrow(t, true, true), out + "/sb_up_on.bmp") && Save(Arrow(t, false, false), out + "/sb_down.bmp")
         && Save(Arrow(t, false, true), out + "/sb_down_on.bmp") && Save(Thumb(t, false), out + "/sb_thumb.bmp")
         && Save(Thumb(t, true), out + "/sb_thumb_on.bmp") && Save(DropStrip(t), out + "/combo_drop.bmp") && ok;
    // Both the list and the combo records end with this same run of file names, so its order
    // counts for both.
    const QByteArray scroll = "sb_track.bmp,sb_up.bmp,sb_up_on.bmp,sb_down.bmp,sb_down_on.bmp,sb_thumb.bmp,sb_thumb_on.bmp";
    const QByteArray listColours = Hex(t.panel).toUtf8() + "," + text + "," + Hex(t.accent).toUtf8() + "," + Hex(t.panel).toUtf8();
    ini += "\n[LISTBOXINFO]\n1=LIST_TAKES,19,402,548,502," + listColours + "," + scroll + "\n";
    ini += "\n[COMBOBOXINFO]\n1=COMBO_FORMAT,412,358,548,502,combo_drop.bmp," + Hex(t.panel).toUtf8() + "," + text + ","
           + Hex(t.accent).toUtf8() + "," + listColours + "," + scroll + "\n";
    // Continues the numbering of [COMBOBOXINFO], so it must stay ahead of any new section header.
    if (name == QLatin1String("Deluxe"))
        ini += "2=COMBO_QUALITY,300,19,440,39,combo_drop.bmp," + Hex(t.panel).toUtf8() + "," + text + ","
               + Hex(t.accent).toUtf8() + "," + listColours + "," + scroll + "\n";
    QFile f(out + "/Skin.ini");
    // The description is written even when a picture failed; ok stands last so that the earlier
    // failure still makes the exit code 1.
    ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(ini) == ini.size() && ok;
    return ok ? 0 : 1;
}
