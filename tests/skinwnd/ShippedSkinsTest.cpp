/*
 * Loads the shipped skin packages one at a time into a window, renders it off-screen and compares
 * each pixel with the window's region and with magenta. The package name is the test parameter, so
 * a failure tells the skin and the scale. The load has to finish without a message box and with a
 * background before the pixels are looked at.
 */
#include "QtPrinters.h"
#include "SkinTestWindow.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The fraction is dropped, so (200, 0, 255) gives 55 and a true distance of 80.9 still counts as
// 80.
int KeyDistance(QRgb p)
{
    const int dr = qRed(p) - 255, dg = qGreen(p), db = qBlue(p) - 255;
    return int(std::sqrt(double(dr * dr + dg * dg + db * db)));
}

class ShippedSkins : public ::testing::TestWithParam<const char*> {};

// No pink fringe: every pixel the window shows is far from the see-through colour, at 1× and 2×,
// and the see-through pixels themselves are fully transparent.
TEST_P(ShippedSkins, ShowNoPixelNearTheKeyColour)
{
    QTemporaryDir tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    SkinTestWindow w;
    w.m_strPackageFolder = QStringLiteral(SKINREC_SKINS_DIR);
    w.LoadSkinPackage(QString::fromLatin1(GetParam()));
    qunsetenv("TMPDIR");
    ASSERT_TRUE(w.m_scripted.m_boxes.empty());
    ASSERT_FALSE(w.m_bmpBack.isNull());
    EXPECT_EQ(w.minimumSize(), w.m_bmpBack.size());
    EXPECT_EQ(w.maximumSize(), w.m_bmpBack.size());
    EXPECT_TRUE(w.testAttribute(Qt::WA_TranslucentBackground));

    for (int scale : {1, 2}) {
        const QImage shot = w.RenderOffscreen(scale);
        int near = 0, wrongAlpha = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb p = shot.pixel(x, y);
                // The region is in window units: at scale 2, columns 10 and 11 both belong to
                // window column 5.
                const bool inside = w.m_rgnWindow.contains(QPoint(x / scale, y / scale));
                if (inside != (qAlpha(p) == 255))
                    ++wrongAlpha;
                if (qAlpha(p) != 0 && KeyDistance(p) <= 80)
                    ++near;
            }
        EXPECT_EQ(near, 0) << GetParam() << " at " << scale << "x";
        EXPECT_EQ(wrongAlpha, 0) << GetParam() << " at " << scale << "x";
    }
}

INSTANTIATE_TEST_SUITE_P(Every, ShippedSkins,
                         ::testing::Values("Blue.skn", "Orange.zip", "Black.zip", "Purple.zip", "Blue.zip", "Red.zip",
                                           "Gray.zip", "Pink.zip", "Deluxe.zip"),
                         [](const auto& info) {
                             // Google Test accepts no dot in a parameter name, so Blue.skn becomes
                             // Blue_skn, still distinct from Blue_zip.
                             QString name = QString::fromLatin1(info.param);
                             return name.replace('.', '_').toStdString();
                         });

} // namespace
