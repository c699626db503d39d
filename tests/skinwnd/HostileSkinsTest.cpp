// Packages a hostile or careless skin author could send, through the checker, the previewer and
// the window's own load: none may crash, hang, fill memory or leave anything behind.
#include "QtPrinters.h"
#include "SkinTestWindow.h"
#include "ZipBuilder.h"
#include "skin/CZipArchive.h"

#include <QBuffer>
#include <QMenu>
#include <QtEndian>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
// GCC defines the macro tested above, while Clang answers through __has_feature. That test sits in
// an #if of its own, since a compiler without __has_feature could not parse it. Tool() leaves out
// its memory ceiling when this is set.
#define SKINREC_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKINREC_UNDER_ASAN 1
#endif
#endif

namespace {

QByteArray Encode(const QImage& image, const char* format = "BMP")
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, format);
    return bytes;
}

// Saved with 3 bytes a pixel and rows padded to a multiple of 4. A picture 260 wide therefore has
// rows of 780 bytes, and its first 600 bytes do not hold even one whole row, which the cut-short
// case relies on.
QByteArray Bmp(int w, int h, QColor colour = Qt::gray)
{
    QImage img(w, h, QImage::Format_RGB888);
    img.fill(colour);
    return Encode(img);
}

// A 1-bit picture whose every other pixel is the see-through colour.
QByteArray Checkerboard(int side)
{
    // Colour 0 is the magenta that the skin text names as see-through, and colour 1 stays. At a
    // side of 1500 that leaves 1,125,000 single pixels, no two sharing an edge, so no two can
    // merge into a larger rectangle. One bit a pixel keeps the file small all the same.
    QImage img(side, side, QImage::Format_Mono);
    img.setColorTable({qRgb(255, 0, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            img.setPixel(x, y, uint((x + y) & 1));
    return Encode(img);
}

// Two rows, red over blue, stored top row first as a negative height says.
QByteArray TopDownBmp()
{
    QImage img(4, 2, QImage::Format_RGB888);
    img.fill(Qt::blue);
    for (int x = 0; x < 4; ++x)
        img.setPixelColor(x, 0, Qt::red);
    // The encoder stores the bottom row first, so the blue row comes before the red one in these
    // bytes.
    QByteArray bmp = Encode(img);
    // Bytes 10 to 13 of a BMP file say where the pixels start.
    const int offset = qFromLittleEndian<qint32>(bmp.constData() + 10);
    const int row = 12; // 4 pixels of 3 bytes, already a multiple of 4
    // Both rows are copied out before either is overwritten.
    const QByteArray first = bmp.mid(offset, row), second = bmp.mid(offset + row, row);
    bmp.replace(offset, row, second);
    bmp.replace(offset + row, row, first);
    // Bytes 22 to 25 hold the height. With the rows swapped and the height at -2 the picture is
    // still red over blue; a reader that ignores the sign shows it upside down.
    qToLittleEndian<qint32>(-2, bmp.data() + 22);
    return bmp;
}

// An 8-bit picture that says its palette holds more colours than any can.
QByteArray BadPaletteBmp()
{
    QImage img(8, 8, QImage::Format_Indexed8);
    img.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    img.fill(1);
    QByteArray bmp = Encode(img);
    // Bytes 46 to 49 hold the number of palette colours, and 8-bit pixels can tell at most 256
    // apart.
    qToLittleEndian<quint32>(100000, bmp.data() + 46);
    return bmp;
}

// Little-endian with its byte order mark, made by putting a zero after each byte, so "[" becomes
// 5B 00. This is right for plain ASCII text, which is what the case passes.
QByteArray Utf16(const QByteArray& text)
{
    QByteArray out("\xFF\xFE", 2);
    for (const char c : text)
        out.append(c).append('\0');
    return out;
}

// Records count from 1, and the first reads "1=B1,strip.bmp,0,0,8,8,tip,F". The buttons share one
// place and one picture, so their number is the one thing out of the ordinary.
QByteArray ManyButtons(int n)
{
    QByteArray ini = "[Screen]\nMain=back.bmp\n[BUTTONINFO]\n";
    for (int i = 1; i <= n; ++i)
        ini += QByteArray::number(i) + "=B" + QByteArray::number(i) + ",strip.bmp,0,0,8,8,tip,F\n";
    return ini;
}

// One package and what the checker, the previewer and the window must make of it. In the table,
// exit codes 0 and 1 go with a usable skin and 2 with an unusable one; a new case should keep the
// two fields in step.
struct Case {
    const char* what;
    // Run when the case's turn comes, so the large pictures are not all held in memory together.
    std::function<void(ZipBuilder&)> build;
    int checkExit;         // 0 clean, 1 warnings, 2 unusable
    // An empty text is found in whatever the checker prints, so it checks nothing.
    const char* message;   // on the checker's standard error
    bool usable;           // the window gets a background
};

const std::vector<Case>& Cases()
{
    // Built on the first call and kept, which makes the returned reference good for the whole run.
    static const std::vector<Case> cases = {
        {"a checkerboard outline of a million rectangles",
         [](ZipBuilder& z) {
             z.Add("Skin.ini", "[Screen]\nMain=back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n").Add("back.bmp", Checkerboard(1500));
         },
         2, "more than 32768 rectangles", false},
        {"a label far beyond any screen",
         [](ZipBuilder& z) {
             // At 4 bytes a pixel a picture of this label would take 40 GB.
             z.Add("Skin.ini", "[Screen]\nMain=back.bmp\n[LABELINFO]\n1=L,0,0,100000,100000,x,Sans,10,0\n")
                 .Add("back.bmp", Bmp(100, 50));
         },
         1, "is out of range", true},
        {"a rectangle from the least to the greatest 32-bit number",
         [](ZipBuilder& z) {
             // The slider's width, 2147483647 less -2147483648, is 4294967295 and does not fit a
             // 32-bit int, so the edges have to be judged before they are subtracted.
             z.Add("Skin.ini", "[Screen]\nMain=back.bmp\n[SLIDERINFO]\n1=S,c.bmp,t.bmp,t.bmp,-2147483648,0,2147483647,10,H,0,x\n"
                               "[CONTROL]\nCONTROL=-2147483648,-2147483648,2147483647,2147483647\n")
                 .Add("back.bmp", Bmp(100, 50));
         },
         1, "is out of range", true},
        {"a button larger than the window",
         [](ZipBuilder& z) {
             // The complaint expected here is about the background, not about range as for the
             // label above.
             z.Add("Skin.ini", "[Screen]\nMain=back.bmp\n[BUTTONINFO]\n1=B,strip.bmp,0,0,30000,30000,tip,F\n")
                 .Add("back.bmp", Bmp(100, 50))
                 .Add("strip.bmp", Bmp(40, 10));
         },
         1, "outside the 100x50 background", true},
        {"a font size of two billion points",
         [](ZipBuilder& z) {
             // Two billion still fits a signed 32-bit number, so it reads as a proper number and
             // has to be turned down for its value.
             z.Add("Skin.ini", "[Screen]\nMain=back.bmp\n[CAPTION]\nCAPTION=C,0,0,50,20,x,Sans,2000000000,0\n")
                 .Add("back.bmp", Bmp(100, 50));
         },
         1, "font size 2000000000", true},
        {"ten thousand buttons",
         [](ZipBuilder& z) { z.Add("Skin.ini", ManyButtons(10000)).Add("back.bmp", Bmp(100, 50)).Add("strip.bmp", Bmp(32, 8)); },
         1, "only records 1 to 1000 are read", true},
        {"buttons that together hold more pixels than allowed",
         [](ZipBuilder& z) {
             QByteArray ini = "[Screen]\nMain=back.png\n[BUTTONINFO]\n";
             // Each button alone just fills the 2048x2048 background. It is the sum that goes too
             // far: 12 times 4,194,304 is 50,331,648 pixels.
             for (int i = 1; i <= 12; ++i)
                 ini += QByteArray::number(i) + "=B,strip.png,0,0,2048,2048,tip,F\n";
             QImage big(2048, 2048, QImage::Format_RGB32);
             big.fill(Qt::darkGray);
             z.Add("Skin.ini", ini).Add("back.png", Encode(big, "PNG")).Add("strip.png", Encode(big, "PNG"));
         },
         1, "pixels in all", true},
        {"folders forty deep",
         [](ZipBuilder& z) { z.AddFolder("d0/" + QString("a/").repeated(40)).Add("Skin.ini", "[Screen]\n"); },
         2, "more than 16 folders deep", false},
        {"more folders than members allowed",
         [](ZipBuilder& z) {
             // Each name brings seven nested folders, so 200 members make 1400 folders. Seven deep
             // is below the depth limit, which leaves the count as the reason.
             for (int i = 0; i < 200; ++i)
                 z.AddFolder(QStringLiteral("f%1/a/b/c/d/e/f/").arg(i));
         },
         2, "more than 1000 members and folders", false},
        {"an empty description", [](ZipBuilder& z) { z.Add("Skin.ini", ""); }, 2, "names no background", false},
        {"a description without [Screen]",
         [](ZipBuilder& z) { z.Add("Skin.ini", "[TRANSPARENT]\nCOLOR=0xFF00FF\n").Add("back.bmp", Bmp(10, 10)); }, 2,
         "names no background", false},
        {"a UTF-16 description",
         [](ZipBuilder& z) { z.Add("Skin.ini", Utf16("[Screen]\r\nMain=back.bmp\r\n")).Add("back.bmp", Bmp(10, 10)); }, 2,
         "UTF-16", false},
        {"Skin.ini as a folder", [](ZipBuilder& z) { z.AddFolder("Skin.ini/"); }, 2, "Skin.ini is not a file", false},
        {"no description at all", [](ZipBuilder& z) { z.Add("back.bmp", Bmp(10, 10)); }, 2, "holds no Skin.ini", false},
        {"a background with a broken palette",
         [](ZipBuilder& z) { z.Add("Skin.ini", "[Screen]\nMain=back.bmp\n").Add("back.bmp", BadPaletteBmp()); }, 2,
         "cannot be decoded", false},
        {"a background wider than allowed",
         [](ZipBuilder& z) { z.Add("Skin.ini", "[Screen]\nMain=back.bmp\n").Add("back.bmp", Bmp(9000, 2)); }, 2,
         "at most 8192 per side", false},
        {"a background cut short",
         [](ZipBuilder& z) { z.Add("Skin.ini", "[Screen]\nMain=back.bmp\n").Add("back.bmp", Bmp(260, 150).left(600)); }, 2,
         "is cut short", false},
        {"a top-down background",
         [](ZipBuilder& z) { z.Add("Skin.ini", "[Screen]\nMain=back.bmp\n").Add("back.bmp", TopDownBmp()); }, 0, "",
         true},
    };
    return cases;
}

struct ToolRun {
    int exitCode = -1;
    QString err;
    QString out;
};

// The tool under a memory ceiling, with its own temporary folder.
ToolRun Tool(const QStringList& args, const QString& tmp)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", tmp);
    // Qt's own run-time folder is not the tool's to clean up.
    static QTemporaryDir runtime;
    // Qt wants this folder open to its owner alone and otherwise warns on standard error, the
    // stream that the cases search for their message.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    p.setProcessEnvironment(env);
#ifndef SKINREC_UNDER_ASAN // its shadow memory alone is larger than any ceiling
    // Runs in the child after the fork and before the tool starts, so the ceiling binds the tool
    // and not the test program.
    p.setChildProcessModifier([] {
        // 3 GiB as both the soft and the hard limit. The ull suffix is needed because 3 << 30
        // overflows an int.
        const rlimit limit{3ull << 30, 3ull << 30};
        ::setrlimit(RLIMIT_AS, &limit);
    });
#endif
    p.start(QStringLiteral(SKINREC_SKIN_TOOL), args);
    const bool finished = p.waitForFinished(60000);
    EXPECT_TRUE(finished) << "hangs: " << args.join(' ').toStdString();
    if (!finished)
        p.kill();
    // A tool ended by a signal counts as crashed, and that includes an abort after an allocation
    // failure nobody caught.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "crashed: " << args.join(' ').toStdString();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError()), QString::fromUtf8(p.readAllStandardOutput())};
}

// Looks at the top level alone, which is enough to tell whether something stayed behind.
QStringList Left(const QString& folder) { return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

TEST(HostileSkins, CheckPreviewAndWindowSurviveEachAndSayWhy)
{
    QTemporaryDir dir, tmp;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        ZipBuilder zip;
        c.build(zip);
        const QString package = dir.filePath("hostile.zip");
        // All cases reuse one file name, so a package left from the case before must not stand in
        // for one that failed to be written.
        QFile::remove(package);
        ASSERT_TRUE(zip.Write(package));

        const ToolRun check = Tool({"check", package}, tmp.path());
        EXPECT_EQ(check.exitCode, c.checkExit) << check.err.toStdString();
        EXPECT_TRUE(check.err.contains(QString::fromUtf8(c.message))) << check.err.toStdString();
        EXPECT_EQ(Left(tmp.path()), QStringList());

        const ToolRun preview = Tool({"preview", package, dir.filePath("out.png")}, tmp.path());
        // Warnings do not stop the preview: it must succeed wherever the window would get a
        // background, even if the checker returned 1.
        EXPECT_EQ(preview.exitCode, c.usable ? 0 : 1) << preview.err.toStdString();
        EXPECT_EQ(Left(tmp.path()), QStringList());

        // The window itself, in this process.
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        {
            // Lives in a block of its own, so the window is destroyed before the temporary folder
            // is checked for leftovers.
            SkinTestWindow w;
            w.m_strPackageFolder = dir.path();
            w.LoadSkinPackage("hostile.zip");
            EXPECT_EQ(w.SkinUsable(), c.usable);
            EXPECT_LE(w.m_arrButtons.size(), size_t(kMaxRecords));
            // Holds for the oversized button too, whichever way the window deals with it: no
            // button may reach past the window's edge.
            for (const auto& b : w.m_arrButtons)
                EXPECT_TRUE(w.rect().contains(b->geometry())) << b->m_strName.toStdString();
            // Shown or not, the window is painted without fault.
            EXPECT_FALSE(w.grab().isNull());
        }
        qunsetenv("TMPDIR");
        EXPECT_EQ(Left(tmp.path()), QStringList());
    }
}

TEST(HostileSkins, TopDownBitmapsAreDrawnTheRightWayUp)
{
    QTemporaryDir dir, tmp;
    ZipBuilder().Add("Skin.ini", "[Screen]\nMain=back.bmp\n").Add("back.bmp", TopDownBmp()).Write(dir.filePath("td.zip"));
    // Asserted, since the picture read next exists only if the preview was written.
    ASSERT_EQ(Tool({"preview", dir.filePath("td.zip"), dir.filePath("td.png")}, tmp.path()).exitCode, 0);
    const QImage shot(dir.filePath("td.png"));
    ASSERT_EQ(shot.size(), QSize(4, 2));
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(0, 1), QColor(Qt::blue));
}

TEST(HostileSkins, AFailedSwitchLeavesAnOpaqueUsableWindow)
{
    QTemporaryDir dir;
    // The see-through colour is named but does not occur in the dark green picture, so the outline
    // is the full 120x60.
    ZipBuilder().Add("Skin.ini", "[Screen]\nMain=back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n")
        .Add("back.bmp", Bmp(120, 60, Qt::darkGreen))
        .Write(dir.filePath("good.zip"));
    ZipBuilder().Add("Skin.ini", "[Screen]\nMain=none.bmp\n").Write(dir.filePath("bad.zip"));
    SkinTestWindow w;
    w.m_strPackageFolder = dir.path();
    w.LoadSkinPackage("good.zip");
    ASSERT_TRUE(w.SkinUsable());
    // A copy taken before the second load, to compare with afterwards.
    const QRegion outline = w.m_rgnWindow;

    w.LoadSkinPackage("bad.zip");
    EXPECT_FALSE(w.SkinUsable());
    EXPECT_TRUE(w.LoadProblems().join(' ').contains("none.bmp")) << w.LoadProblems().join(' ').toStdString();
    EXPECT_EQ(w.m_rgnWindow, outline);
    EXPECT_EQ(w.size(), QSize(120, 60));
    // Every pixel of the outline is drawn opaque.
    const QImage shot = w.RenderOffscreen(1);
    // Two opposite corners and the middle; 119 and 59 are the last column and row of a 120x60
    // window.
    for (const QPoint& p : {QPoint(0, 0), QPoint(60, 30), QPoint(119, 59)})
        EXPECT_EQ(qAlpha(shot.pixel(p)), 255) << p.x() << "," << p.y();
    // The skin menu still works from it.
    const auto menu = w.CreateSkinMenu();
    EXPECT_EQ(menu->actions().size(), 8);
}

} // namespace
