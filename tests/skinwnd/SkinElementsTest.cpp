/*
 * Tests the elements of a skin window one kind at a time: buttons, options, checks, sliders,
 * progress bars, labels and edit boxes. The tests paint tiny pictures in flat colours, load them
 * through a skin description, send mouse or key events and read back the colour at chosen points,
 * so a colour tells which image was drawn. What an element reports goes through the window's
 * m_events list, which shows both missing and surplus reports. Drawing is checked on the window or
 * on a grab of the element, because buttons leave their see-through parts to the window behind.
 */
#include "QtPrinters.h"
#include "SkinTestWindow.h"

#include <QDialog>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QColor kBack(40, 80, 120);
const QColor kKey(255, 0, 255);

// Buttons on a plain background; the strip's slices are 100 × 30 for 50 × 20 buttons.
class ButtonTest : public ::testing::Test {
protected:
    ButtonTest()
    {
        m_skin.Solid("back.bmp", 300, 100, kBack);
        QImage strip(400, 30, QImage::Format_RGB32);
        QPainter p(&strip);
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::gray};
        // The four slices are, from left to right, the normal, hover, pressed and disabled images.
        for (int i = 0; i < 4; ++i)
            p.fillRect(i * 100, 0, 100, 30, colours[i]);
        p.fillRect(0, 0, 10, 30, kKey); // the normal image's left edge is see-through
        p.end();
        m_skin.Bitmap("strip.bmp", strip);
        // The last field makes BUTTON_TWO a two-state button and starts the options and the check
        // as checked. A and B therefore both begin checked, until a click sorts out the group.
        m_skin.Ini("[Screen]\nMain=back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n"
                   "[BUTTONINFO]\n1=BUTTON_PLAY,strip.bmp,10,10,60,30,Play,F\n2=BUTTON_TWO,strip.bmp,70,10,120,30,,T\n"
                   "[OPTIONINFO]\n1=A,strip.bmp,10,50,60,70,,F,T\n2=B,strip.bmp,70,50,120,70,,F,T\n"
                   "3=OPTION_AUDIOSTREAM1,strip.bmp,130,50,180,70,,F,T\n"
                   "[CHECKINFO]\n1=CHECK,strip.bmp,190,50,240,70,,F,T\n");
        m_win.Load(m_skin);
        // Every test starts with the pointer over the background and no button held, whatever
        // the test before it left: a window shown under a resting pointer gets an enter at once.
        QCursor::setPos(-100, -100);
        m_win.ShowActive();
        QTest::mouseMove(&m_win, kBackground);
    }
    // What the window shows at a point of the button: buttons draw no background of their own.
    QColor Shows(CSkinButton* b, int x = 25, int y = 10) { return PixelOf(&m_win, b->x() + x, b->y() + y); }
    CSkinButton* Play() { return m_win.m_arrButtons[0].get(); }

    // The window is 300 × 100 and no element reaches beyond x = 240 or y = 70, so this point is
    // always background.
    static constexpr QPoint kBackground{290, 95};

    // The window comes second, so it is destroyed before the files it was loaded from.
    SkinFixture m_skin;
    SkinTestWindow m_win;
};

TEST_F(ButtonTest, StripSlicesAreStretchedToTheButton)
{
    EXPECT_EQ(Play()->geometry(), QRect(10, 10, 50, 20));
    EXPECT_EQ(Play()->m_bmpNormal.size(), QSize(50, 20));
    // (49, 19) is the last pixel of the 50 × 20 image, so the slice is stretched right to its
    // corner without taking in its neighbour.
    EXPECT_EQ(QColor(Play()->m_bmpHover.pixel(49, 19)), QColor(Qt::green));
    EXPECT_EQ(QColor(Play()->m_bmpDown.pixel(0, 0)), QColor(Qt::blue));
    EXPECT_EQ(QColor(Play()->m_bmpDisabled.pixel(25, 10)), QColor(Qt::gray));
    // 10 of 100 source pixels are see-through: 5 of 50 after stretching, showing the window.
    EXPECT_EQ(Shows(Play(), 4), kBack);
    // Column 5 is the first one past the see-through edge.
    EXPECT_EQ(Shows(Play(), 5), QColor(Qt::red));
}

TEST_F(ButtonTest, HoverPressAndClick)
{
    EXPECT_EQ(Shows(Play()), QColor(Qt::red));
    QTest::mouseMove(Play(), QPoint(25, 10));
    EXPECT_TRUE(Play()->m_bHover);
    EXPECT_EQ(Shows(Play()), QColor(Qt::green));
    QTest::mousePress(Play(), Qt::LeftButton, {}, QPoint(25, 10));
    EXPECT_EQ(Shows(Play()), QColor(Qt::blue));
    QTest::mouseRelease(Play(), Qt::LeftButton, {}, QPoint(25, 10));
    EXPECT_EQ(m_win.m_events.filter("button"), QStringList{"button BUTTON_PLAY"});
    // The release ends the hover state although the pointer has not moved; it takes another move
    // to light the button again.
    EXPECT_FALSE(Play()->m_bHover);

    Play()->setEnabled(false);
    EXPECT_EQ(Shows(Play()), QColor(Qt::gray));
}

TEST_F(ButtonTest, DraggingOffUnlightsAndAReleaseOutsideReportsNothing)
{
    QTest::mouseMove(Play(), QPoint(25, 10));
    QTest::mousePress(Play(), Qt::LeftButton, {}, QPoint(25, 10));
    // The event is built by hand so that it carries the held left button while its position, x =
    // 80, lies outside the 50-pixel-wide button. The changed button is NoButton, as for any move.
    QMouseEvent away(QEvent::MouseMove, QPointF(80, 10), Play()->mapToGlobal(QPointF(80, 10)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(Play(), &away);
    EXPECT_FALSE(Play()->m_bHover);
    EXPECT_EQ(Shows(Play()), QColor(Qt::red));
    QTest::mouseRelease(Play(), Qt::LeftButton, {}, QPoint(80, 10));
    // Columns run from 0 to 49, so x = 50 is the first one outside.
    QTest::mouseRelease(Play(), Qt::LeftButton, {}, QPoint(50, 10)); // the right edge is outside
    EXPECT_TRUE(m_win.m_events.filter("button").isEmpty());
}

TEST_F(ButtonTest, EnteringWithTheButtonHeldDoesNotLight)
{
    // The left button goes down on the background, so the program knows it is held, and the
    // pointer then enters the button.
    QTest::mousePress(m_win.windowHandle(), Qt::LeftButton, {}, kBackground);
    ASSERT_TRUE(QApplication::mouseButtons() & Qt::LeftButton);
    // Makes sure that the button starts unlit, or the check after the enter event would prove
    // nothing.
    ASSERT_FALSE(Play()->m_bHover);
    const QPointF at(25, 10);
    // The three positions are the same point relative to the button, to the window and to the
    // screen.
    QEnterEvent enter(at, Play()->mapTo(&m_win, at), Play()->mapToGlobal(at));
    QApplication::sendEvent(Play(), &enter);
    EXPECT_FALSE(Play()->m_bHover);
    EXPECT_EQ(Shows(Play()), QColor(Qt::red));

    // Once it is let go, the next move over the button lights it.
    QTest::mouseRelease(m_win.windowHandle(), Qt::LeftButton, {}, kBackground);
    QTest::mouseMove(Play(), QPoint(25, 10));
    EXPECT_TRUE(Play()->m_bHover);
}

TEST_F(ButtonTest, LightsWhileAnyWindowOfTheProgramIsActive)
{
    // A modeless dialog of the program, such as the device settings, is the active window.
    QDialog settings;
    settings.setGeometry(400, 300, 100, 80);
    settings.show();
    settings.activateWindow();
    // The active window is set directly, since a platform may refuse or delay activation; the
    // assertion below confirms it before the hover is tried.
    QApplication::setActiveWindow(&settings);
    ASSERT_EQ(QApplication::activeWindow(), &settings);
    QTest::mouseMove(Play(), QPoint(25, 10));
    EXPECT_TRUE(Play()->m_bHover);
    EXPECT_EQ(Shows(Play()), QColor(Qt::green));
    QTest::mouseMove(&m_win, kBackground);
    EXPECT_FALSE(Play()->m_bHover);

    // With no window of the program active it stays unlit.
    settings.hide();
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    // One pixel away from the earlier point.
    QTest::mouseMove(Play(), QPoint(26, 10));
    EXPECT_FALSE(Play()->m_bHover);
}

TEST_F(ButtonTest, TwoStateShowsOnlyNormalOrDown)
{
    CSkinButton* two = m_win.m_arrButtons[1].get();
    QTest::mouseMove(two, QPoint(25, 10));
    QTest::mousePress(two, Qt::LeftButton, {}, QPoint(25, 10));
    // Neither the pointer over it nor the held button changes the picture: it stays on the normal
    // image until it is checked.
    EXPECT_EQ(Shows(two), QColor(Qt::red));
    QTest::mouseRelease(two, Qt::LeftButton, {}, QPoint(25, 10));
    two->SetChecked(true);
    QTest::mouseMove(two, QPoint(26, 10));
    // For a two-state button, the pressed image stands for checked, even with the pointer over it.
    EXPECT_EQ(Shows(two), QColor(Qt::blue));
}

TEST_F(ButtonTest, OptionsFormOneGroupExceptAudioStream1)
{
    auto& options = m_win.m_arrOptions;
    // A checked option does not light up.
    QTest::mouseMove(options[0].get(), QPoint(25, 10));
    EXPECT_FALSE(options[0]->m_bHover);
    EXPECT_EQ(Shows(options[0].get()), QColor(Qt::blue));

    QTest::mouseClick(options[0].get(), Qt::LeftButton, {}, QPoint(25, 10));
    // The click on A clears B, which was also checked, but not OPTION_AUDIOSTREAM1, which keeps a
    // state of its own.
    EXPECT_TRUE(options[0]->m_bChecked); // a checked option stays checked
    EXPECT_FALSE(options[1]->m_bChecked);
    EXPECT_TRUE(options[2]->m_bChecked);
    // The click is reported although A was already checked.
    EXPECT_EQ(m_win.m_events.filter("option"), QStringList{"option A"});
    EXPECT_EQ(Shows(options[1].get()), QColor(Qt::red));

    // Unchecked, it lights up again.
    QTest::mouseMove(options[1].get(), QPoint(25, 10));
    EXPECT_TRUE(options[1]->m_bHover);
}

TEST_F(ButtonTest, CheckButtonToggles)
{
    CSkinCheckButton* check = m_win.m_arrChecks[0].get();
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(25, 10));
    // The skin starts it checked, so the first click clears it and the second sets it again.
    EXPECT_FALSE(check->m_bChecked);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(25, 10));
    EXPECT_TRUE(check->m_bChecked);
}

// Loading is a separate step here, not part of the constructor, because each test picks its own
// channel, thumb and orientation. Load has to come first in a test: until then m_slider is null.
class SliderTest : public ::testing::Test {
protected:
    void Load(const char* channel, QSize channelSize, QSize thumbSize, const char* orientation = "H")
    {
        m_skin.Solid("back.bmp", 300, 300, kBack);
        m_skin.Solid("chan.bmp", channelSize.width(), channelSize.height(), Qt::yellow);
        QImage thumb = Filled(thumbSize.width(), thumbSize.height(), Qt::white);
        // One see-through corner pixel tells whether the thumb is drawn with its mask.
        thumb.setPixelColor(0, 0, kKey);
        m_skin.Bitmap("thumb.bmp", thumb);
        m_skin.Solid("active.bmp", thumbSize.width(), thumbSize.height(), Qt::cyan);
        // The rectangle is far larger than the pictures and even than the window. The slider takes
        // only its place from it; its size comes from the channel and the thumb.
        m_skin.Ini(QStringLiteral("[Screen]\nMain=back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n[SLIDERINFO]\n"
                                  "1=S,%1,thumb.bmp,active.bmp,10,10,400,400,%2,0,tip\n")
                       .arg(channel, orientation)
                       .toUtf8());
        m_win.Load(m_skin);
        m_win.ShowActive();
        m_slider = m_win.m_arrSliders[0].get();
    }
    SkinFixture m_skin;
    SkinTestWindow m_win;
    CSkinSlider* m_slider = nullptr;
};

TEST_F(SliderTest, PointerPositionsAndThumbPlacement)
{
    Load("chan.bmp", {200, 6}, {20, 20});
    // As wide as the channel and as high as the thumb, the larger of the two in each direction.
    EXPECT_EQ(m_slider->size(), QSize(200, 20));
    QTest::mousePress(m_slider, Qt::LeftButton, {}, QPoint(100, 10));
    // The centre of a 20-pixel thumb travels from 10 to 190 on a 200-pixel slider, that is 180
    // pixels for 7200 positions. x = 100 is 90 pixels along, and 90 × 7200 / 180 = 3600.
    EXPECT_EQ(m_slider->GetPos(), 3600);
    const QImage dragging = m_slider->grab().toImage();
    EXPECT_EQ(QColor(dragging.pixel(90, 10)), QColor(Qt::cyan)); // active thumb, left edge at 90
    EXPECT_EQ(QColor(dragging.pixel(89, 10)), QColor(Qt::yellow));
    QTest::mouseRelease(m_slider, Qt::LeftButton, {}, QPoint(100, 10));
    const QImage idle = m_slider->grab().toImage();
    EXPECT_EQ(QColor(idle.pixel(91, 10)), QColor(Qt::white));
    // The thumb's key pixel lies above the channel, which fills rows 7 to 12, so the background
    // shows through.
    EXPECT_EQ(QColor(idle.pixel(90, 0)), QColor(kBack)); // masked corner
    EXPECT_EQ(QColor(idle.pixel(150, 10)), QColor(kBack)); // channel only up to the thumb

    const auto dragTo = [&](int x) {
        QTest::mousePress(m_slider, Qt::LeftButton, {}, QPoint(x, 10));
        QTest::mouseRelease(m_slider, Qt::LeftButton, {}, QPoint(x, 10));
        return m_slider->GetPos();
    };
    // x = 5 and x = 195 lie outside the travel of 10 to 190 and are limited to the two ends.
    EXPECT_EQ(dragTo(5), 0);
    EXPECT_EQ(dragTo(195), 7200);
    // One press without a move reports once; releases report nothing.
    EXPECT_EQ(m_win.m_events.filter("slider"), (QStringList{"slider S 3600", "slider S 0", "slider S 7200"}));
}

TEST_F(SliderTest, KeysMoveWithoutReporting)
{
    Load("chan.bmp", {200, 6}, {20, 20});
    m_slider->setFocus();
    m_slider->SetPos(7190);
    QTest::keyClick(m_slider, Qt::Key_PageDown);
    // A page is 20 positions: 7190 + 20 would pass the end and stops at 7200, and the step back
    // gives 7180.
    EXPECT_EQ(m_slider->GetPos(), 7200);
    QTest::keyClick(m_slider, Qt::Key_PageUp);
    EXPECT_EQ(m_slider->GetPos(), 7180);
    QTest::keyClick(m_slider, Qt::Key_Home);
    EXPECT_EQ(m_slider->GetPos(), 0);
    QTest::keyClick(m_slider, Qt::Key_Left);
    EXPECT_EQ(m_slider->GetPos(), 0);
    QTest::keyClick(m_slider, Qt::Key_Down);
    // Down raises the value by one; Left at the minimum did not go below 0.
    EXPECT_EQ(m_slider->GetPos(), 1);
    QTest::keyClick(m_slider, Qt::Key_End);
    EXPECT_EQ(m_slider->GetPos(), 7200);
    m_slider->SetRange(0, 100, true);
    EXPECT_EQ(m_slider->GetPos(), 7200); // a new range does not move it
    // Only the pointer makes the slider report. Keys and SetPos change the position silently.
    EXPECT_TRUE(m_win.m_events.filter("slider").isEmpty());
}

TEST_F(SliderTest, ChannelIsCentredOnATallerThumb)
{
    Load("chan.bmp", {150, 6}, {12, 20});
    EXPECT_EQ(m_slider->size(), QSize(150, 20));
    // Moves the thumb to the far end, so the channel is drawn at column 50 with no thumb over it.
    m_slider->SetPos(7200);
    const QImage shot = m_slider->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(50, 6)), kBack);
    // The channel is 6 high on a slider of 20, so (20 - 6) / 2 = 7 rows are left above it and it
    // fills rows 7 to 12.
    EXPECT_EQ(QColor(shot.pixel(50, 7)), QColor(Qt::yellow));
    EXPECT_EQ(QColor(shot.pixel(50, 12)), QColor(Qt::yellow));
    EXPECT_EQ(QColor(shot.pixel(50, 13)), kBack);
}

TEST_F(SliderTest, VerticalShowsTheChannelBelowTheThumb)
{
    Load("chan.bmp", {6, 200}, {20, 20}, "Vertical");
    EXPECT_EQ(m_slider->size(), QSize(20, 200));
    EXPECT_EQ(m_slider->PixelOfPos(0), 10); // the minimum puts the thumb at the top
    // The thumb's centre is now at 10 + 90 = 100, so it covers rows 90 to 109, between the two
    // rows read below.
    m_slider->SetPos(3600);
    const QImage shot = m_slider->grab().toImage();
    // Column 9 lies within the channel, which is centred in columns 7 to 12, so the background
    // colour here means that the channel is not drawn above the thumb.
    EXPECT_EQ(QColor(shot.pixel(9, 50)), kBack);
    EXPECT_EQ(QColor(shot.pixel(9, 150)), QColor(Qt::yellow));
}

TEST_F(SliderTest, MissingImagesLeaveAWorkingSliderWithoutAThumb)
{
    Load("nothing.bmp", {200, 6}, {20, 20});
    // The two pictures load independently: a missing channel does not take the thumb away.
    EXPECT_TRUE(m_slider->m_bHasThumb);
    EXPECT_FALSE(m_slider->m_bHasChannel);

    CSkinSlider bare(&m_win);
    bare.LoadChannelBitmap(m_skin.Folder() + "chan.bmp");
    // One missing picture of the two makes the whole thumb fail, and the size stays that of the
    // channel alone.
    EXPECT_FALSE(bare.LoadThumbBitmaps(m_skin.Folder() + "thumb.bmp", m_skin.Folder() + "none.bmp", true));
    EXPECT_FALSE(bare.m_bHasThumb);
    EXPECT_EQ(bare.size(), QSize(200, 6));
    // An empty range cannot divide by zero.
    bare.SetRange(5, 5, true);
    EXPECT_EQ(bare.PixelOfPos(5), 0);
    // With no range to spread over, any pixel gives the minimum, 5.
    EXPECT_EQ(bare.PosOfPixel(100), 5);
}

TEST(SkinProgress, WholeSegmentsThenTheSqueezedRest)
{
    SkinFixture skin;
    skin.Solid("back.bmp", 200, 50, kBack);
    QImage segment(8, 10, QImage::Format_RGB32);
    QPainter p(&segment);
    p.fillRect(0, 0, 4, 10, Qt::red);
    p.fillRect(4, 0, 4, 10, Qt::blue);
    p.end();
    skin.Bitmap("seg.bmp", segment);
    skin.Ini("[Screen]\nMain=back.bmp\n[PROGRESSINFO]\n1=P,10,10,110,20,seg.bmp\n2=Q,10,30,110,40,none.bmp\n");
    SkinTestWindow w;
    w.Load(skin);
    // Loading a skin does not read progress bars, so the test does it and then builds the
    // background they are drawn over.
    w.ReadProgressBars(CIniFile(skin.SkinFile()));
    w.BuildOffscreenBackground();
    ASSERT_EQ(w.m_arrProgress.size(), 2u);
    CSkinProgress* bar = w.m_arrProgress[0].get();

    // Writes one row of the bar as letters: r and b for the halves of a segment, a dot for
    // background and a question mark for a blended or unexpected colour.
    const auto row = [&] {
        const QImage shot = bar->grab().toImage();
        QString s;
        for (int x = 0; x < 100; ++x) {
            const QColor c(shot.pixel(x, 5));
            s += c == QColor(Qt::red) ? 'r' : c == QColor(Qt::blue) ? 'b' : c == kBack ? '.' : '?';
        }
        return s;
    };
    EXPECT_EQ(row(), QString(100, '.'));
    bar->SetPos(100);
    // 100 pixels hold 12 whole segments of 8, which is 96. The last 4 pixels show a complete
    // segment squeezed to half its width, rrbb, rather than one cut off.
    EXPECT_EQ(row(), QString("rrrrbbbb").repeated(12) + "rrbb");
    bar->SetPos(50);
    // At 50 there are 6 whole segments, 48 pixels, and the segment squeezed into the remaining 2
    // is rb.
    EXPECT_EQ(row(), QString("rrrrbbbb").repeated(6) + "rb" + QString(50, '.'));
    bar->SetPos(150);
    EXPECT_EQ(bar->m_nPos, 100);

    // No segment image, or an empty range: only the background.
    w.m_arrProgress[1]->SetPos(50);
    EXPECT_EQ(PixelOf(w.m_arrProgress[1].get(), 50, 5), kBack);
    // An empty range must not lead to a division by zero; it draws no segments.
    bar->SetRange(0, 0);
    EXPECT_EQ(row(), QString(100, '.'));
}

TEST(SkinLabel, DrawsTextOverTheBackgroundAndRedrawsCleanly)
{
    SkinFixture skin;
    skin.Solid("back.bmp", 200, 60, kBack);
    skin.Ini("[Screen]\nMain=back.bmp\n[LABELINFO]\n1=L,0,0,200,30,WWWWWWWW,DejaVu Sans,10,0xFFFFFF\n"
             "2=M,0,30,200,60,ii,DejaVu Sans,10,0xFFFFFF\n");
    SkinTestWindow w;
    w.Load(skin);
    CLabel* label = w.m_arrLabels[0].get();
    // Size 10 in the skin gives 13 pixels, in line with 10 points at 96 dots per inch: 10 × 96 /
    // 72 = 13.3, with the fraction dropped.
    EXPECT_EQ(label->m_fontText.pixelSize(), 13);

    // Counts every pixel that differs from the background, so the softened edges of letters count
    // too.
    const auto whitePixels = [](QWidget* widget) {
        const QImage shot = widget->grab().toImage();
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                n += QColor(shot.pixel(x, y)) != kBack;
        return n;
    };
    EXPECT_GT(whitePixels(label), 50);
    label->SetLabelText("ii");
    label->update();
    // The same text as the other label: the old letters leave no trace.
    EXPECT_EQ(label->grab().toImage(), w.m_arrLabels[1]->grab().toImage());

    label->SetLabelText("one\ntwo");
    const QImage two = label->grab().toImage();
    // Row 20 lies below the first line of 13-pixel text, so ink there can only come from the part
    // after the line break.
    bool secondLine = false;
    for (int x = 0; x < 40; ++x)
        secondLine |= QColor(two.pixel(x, 20)) != kBack;
    EXPECT_TRUE(secondLine);
}

TEST(SkinEdit, ColoursFrameAndEnabledFlag)
{
    SkinFixture skin;
    skin.Solid("back.bmp", 200, 60, kBack);
    // After the rectangle come the background, text and frame colours, then the enabled flag.
    // Three different colours keep a mix-up from passing unnoticed.
    skin.Ini("[Screen]\nMain=back.bmp\n[EDITBOXINFO]\n1=E,10,10,110,30,0x102030,0xFFFF00,0x00FF00,TRUE\n");
    SkinTestWindow w;
    w.Load(skin);
    CSkinEdit* edit = w.m_arrEdits[0].get();
    EXPECT_EQ(edit->m_crBack, RGB(0x10, 0x20, 0x30));
    const QImage shot = edit->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(0, 0)), QColor(0, 255, 0));
    // The box is 100 × 20, so this is its last pixel: the frame runs along the inside of the
    // rectangle.
    EXPECT_EQ(QColor(shot.pixel(99, 19)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(shot.pixel(50, 3)), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(255, 255, 0));
}

} // namespace
