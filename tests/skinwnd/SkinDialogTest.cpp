/*
 * Checks that a skin description becomes the right window: its shape, painting, child elements,
 * name lookups, notifier popup and the right-click skin menu. Tests build small bitmaps and an ini
 * text, or a zip package, let a SkinTestWindow load them, then inspect its members, its child
 * widgets or a grab of its pixels. Loading is repeatable, so several tests load twice and compare
 * what is left. Tests that load packages and check for leftovers point TMPDIR at a private folder
 * first, because the leftover counts only mean something there.
 */
#include "QtPrinters.h"
#include "SkinTestWindow.h"
#include "ZipBuilder.h"
#include "WaitUntil.h"
#include "notifier/CTaskNotifierDlg.h"

#include <QMenu>
#include <QBuffer>
#include <QTemporaryDir>
#include <QTimer>

#include <QDir>
#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// Must stay equal to the RGB(255, 0, 255) arguments and the COLOR=0xFF00FF entries below. Its red
// and blue are the same, so the value reads alike in either byte order.
const QColor kKey(255, 0, 255);
const QColor kBack(40, 80, 120);

// The shape as the one-pixel-at-a-time method would build it.
QRegion PixelRegion(const QImage& image, QColor key)
{
    // Starts from the full rectangle and cuts out one pixel at a time. QRegion compares the
    // covered area, so the result can be held against a region put together in another way.
    QRegion r(0, 0, image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) == key)
                r -= QRegion(x, y, 1, 1);
    return r;
}

TEST(SkinShape, IsTheBackgroundWithoutTheKeyColour)
{
    SkinTestWindow w;
    QImage holed = Filled(40, 30, kBack);
    holed.setPixelColor(20, 15, kKey);
    QRegion region;
    // The result tells whether a key pixel was found, not whether the call worked: one hole gives
    // true, and the same bitmap without a hole gives false below.
    EXPECT_TRUE(w.MakeWindowRegion(region, holed, RGB(255, 0, 255)));
    EXPECT_EQ(region, QRegion(0, 0, 40, 30) - QRegion(20, 15, 1, 1));
    EXPECT_FALSE(region.contains(QPoint(20, 15)));
    EXPECT_TRUE(region.contains(QPoint(21, 15)));
    EXPECT_EQ(w.size(), QSize(40, 30));

    // The region still has the hole from the call above, so the full rectangle expected next shows
    // that it is replaced, not added to, even when the result is false.
    EXPECT_FALSE(w.MakeWindowRegion(region, Filled(40, 30, kBack), RGB(255, 0, 255)));
    EXPECT_EQ(region, QRegion(0, 0, 40, 30));

    // A null bitmap changes nothing.
    EXPECT_FALSE(w.MakeWindowRegion(region, QImage(), RGB(255, 0, 255)));
    EXPECT_EQ(region, QRegion(0, 0, 40, 30));

    // Scattered key pixels, rounded corners and repeated rows give exactly the per-pixel region.
    QImage noisy = Filled(97, 61, kBack);
    QPainter p(&noisy);
    p.fillRect(0, 0, 97, 61, kKey);
    p.setBrush(kBack);
    p.setPen(Qt::NoPen);
    // Without antialiasing, which is off by default, each pixel is exactly kBack or kKey. Blended
    // edge colours would match neither.
    p.drawRoundedRect(0, 0, 97, 61, 14, 14);
    // The painter has to let go of the image before its pixels are set directly.
    p.end();
    // The pixels differ on each run, which is fine because the expected region is computed from
    // the same image. bounded(97) gives 0 to 96, so the points stay inside, and hitting a point
    // twice does no harm.
    auto* rng = QRandomGenerator::global();
    for (int i = 0; i < 300; ++i)
        noisy.setPixelColor(rng->bounded(97), rng->bounded(61), kKey);
    EXPECT_TRUE(w.MakeWindowRegion(region, noisy, RGB(255, 0, 255)));
    EXPECT_EQ(region, PixelRegion(noisy, kKey));
}

TEST(SkinPaint, BackgroundAndIconWithoutItsKeyPixels)
{
    SkinFixture skin;
    QImage back = Filled(120, 80, kBack);
    // This corner pixel is the hole expected in m_rgnWindow, and it lies clear of the icon.
    back.setPixelColor(0, 0, kKey);
    skin.Bitmap("back.bmp", back);
    QImage icon = Filled(30, 20, QColor(250, 200, 0));
    icon.setPixelColor(2, 2, kKey);
    skin.Bitmap("icon.bmp", icon);
    // The icon rectangle is narrower than the picture: only its left part shows.
    skin.Ini("[Screen]\nMain=back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n[ICON]\nICON=icon.bmp,10,10,30,40\n"
             "[CONTROL]\nCONTROL=1,2,3,4\n");
    SkinTestWindow w;
    w.Load(skin);
    EXPECT_EQ(w.size(), QSize(120, 80));
    EXPECT_EQ(w.m_rcControl, (CRect{1, 2, 3, 4}));
    EXPECT_EQ(w.m_rgnWindow, QRegion(0, 0, 120, 80) - QRegion(0, 0, 1, 1));
    const QImage shot = w.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(5, 5)), kBack);
    EXPECT_EQ(QColor(shot.pixel(10, 10)), QColor(250, 200, 0));
    EXPECT_EQ(QColor(shot.pixel(12, 12)), kBack); // the icon's key pixel shows the background
    // The rectangle runs from x 10 up to 30, so 29 is the last column that shows the icon.
    // Unclipped, the 30-pixel picture would reach 39 and cover the next point checked.
    EXPECT_EQ(QColor(shot.pixel(29, 15)), QColor(250, 200, 0));
    EXPECT_EQ(QColor(shot.pixel(31, 15)), kBack); // clipped to the rectangle's 20 pixels
    EXPECT_EQ(w.OffscreenBackground().pixel(5, 5), back.pixel(5, 5));
}

TEST(SkinPaint, MissingBackgroundKeepsTheShapeAndPaintsNothing)
{
    SkinFixture skin;
    skin.Solid("back.bmp", 50, 40, kBack);
    skin.Ini("[Screen]\nMain=back.bmp\n");
    SkinTestWindow w;
    w.Load(skin);
    const QRegion before = w.m_rgnWindow;
    skin.Ini("[Screen]\nMain=missing.bmp\n");
    // No new SetSkinFile is needed: the path given by Load still holds, and only the text behind
    // it has changed.
    w.LoadSkin();
    // The old 50 by 40 shape survives although the bitmap itself is gone, so a failed background
    // must not reset the region.
    EXPECT_EQ(w.m_rgnWindow, before);
    EXPECT_TRUE(w.m_bmpBack.isNull());
    EXPECT_TRUE(w.OffscreenBackground().isNull());
}

// A window loaded with a skin that has nearly every kind of element. The test framework builds a
// new one for each test, so tests may change it freely. Two records share the name BUTTON_PLAY on
// purpose, for the first-match checks.
class LoadedSkin : public ::testing::Test {
protected:
    LoadedSkin()
    {
        m_skin.Solid("back.bmp", 300, 200, kBack);
        m_skin.Strip("btn.bmp", 20, 10, Qt::red, Qt::green, Qt::blue, Qt::gray);
        m_skin.Solid("chan.bmp", 100, 6, Qt::yellow);
        m_skin.Solid("thumb.bmp", 10, 10, Qt::white);
        m_skin.Ini("[Screen]\nMain=back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n"
                   "[BUTTONINFO]\n1=BUTTON_PAUSE,btn.bmp,0,0,20,10,Pause,F\n2=BUTTON_PLAY,btn.bmp,0,0,20,10,Play,F\n"
                   "3=BUTTON_PLAY,btn.bmp,30,0,50,10,Second play,F\n4=BUTTON_STOP,btn.bmp,60,0,80,10,Stop,F\n"
                   "[SLIDERINFO]\n1=SLIDER_PROGRESS,chan.bmp,thumb.bmp,thumb.bmp,10,50,110,60,H,0,Where\n"
                   "[LABELINFO]\n1=LABEL_TIME,10,70,200,90,,Arial,10,0xFFFFFF\n2=LABEL_MODE,10,100,200,120,Mode,Arial,10,0\n"
                   "[CAPTION]\nCAPTION=IGNORED,10,130,200,150,skinrec,Arial,12,0xFFFF00\n"
                   "[EDITBOXINFO]\n1=E1,10,160,60,180,0xFFFFFF,0,0x00FF00,TRUE\n2=E2,70,160,120,180,0,0,0,True\n"
                   "[OPTIONINFO]\n1=OPTION_A,btn.bmp,200,0,220,10,,F,T\n[CHECKINFO]\n1=CHECK_A,btn.bmp,230,0,250,10,,F,F\n");
        m_win.Load(m_skin);
    }
    // Declared before the window so that it is destroyed after it.
    SkinFixture m_skin;
    SkinTestWindow m_win;
};

TEST_F(LoadedSkin, BuildsOneElementPerRecordInOrder)
{
    // An assertion that stops the test, since the lines below index up to element 3.
    ASSERT_EQ(m_win.m_arrButtons.size(), 4u);
    for (size_t i = 0; i < m_win.m_arrButtons.size(); ++i)
        EXPECT_EQ(m_win.m_arrButtons[i]->m_nIndex, int(i));
    EXPECT_EQ(m_win.FindButton("BUTTON_PLAY"), m_win.m_arrButtons[1].get()); // the first of two
    EXPECT_EQ(m_win.FindButton("button_play"), nullptr);
    // The window is not shown in this test, so isVisible would be false for every child.
    // isVisibleTo asks whether the child would appear if its parent did.
    EXPECT_FALSE(m_win.FindButton("BUTTON_PAUSE")->isVisibleTo(&m_win));
    EXPECT_TRUE(m_win.FindButton("BUTTON_PLAY")->isVisibleTo(&m_win));
    EXPECT_EQ(m_win.m_arrButtons[3]->toolTip(), "Stop");
    EXPECT_EQ(m_win.m_arrSliders.size(), 1u);
    EXPECT_EQ(m_win.m_arrLabels.size(), 2u);
    ASSERT_NE(m_win.m_pCaption, nullptr);
    EXPECT_EQ(m_win.m_pCaption->LabelText(), "skinrec");
    // The record's first field, IGNORED, must not become the caption's name.
    EXPECT_EQ(m_win.m_pCaption->m_strName, "");
    EXPECT_EQ(m_win.m_arrEdits.size(), 2u);
    // The first edit's record ends in TRUE and the second's in True: only the upper-case spelling
    // is expected to enable the box.
    EXPECT_TRUE(m_win.m_arrEdits[0]->isEnabled());
    EXPECT_FALSE(m_win.m_arrEdits[1]->isEnabled());
    EXPECT_TRUE(m_win.m_arrOptions[0]->m_bChecked);
    EXPECT_FALSE(m_win.m_arrChecks[0]->m_bChecked);
    EXPECT_TRUE(m_win.m_arrProgress.empty()); // the load does not read progress bars
}

TEST_F(LoadedSkin, TimeDisplayIsWrittenThenHidden)
{
    CLabel* time = m_win.FindLabel("LABEL_TIME");
    CSkinSlider* progress = m_win.FindSlider("SLIDER_PROGRESS");
    ASSERT_TRUE(time && progress);
    // Position 0 against a total of 7200 seconds, the same limit that SetSliderPos is held to in a
    // later test.
    EXPECT_EQ(time->LabelText(), "00:00:00/02:00:00");
    EXPECT_FALSE(time->isVisibleTo(&m_win));
    EXPECT_FALSE(progress->isVisibleTo(&m_win));
    EXPECT_EQ(m_win.GetSliderPos("SLIDER_PROGRESS"), 0);
    // An unknown name also gives 0, so a caller cannot tell a missing slider from one at its
    // start.
    EXPECT_EQ(m_win.GetSliderPos("NONE"), 0);
}

TEST_F(LoadedSkin, ReloadingLeavesOneSetOfElements)
{
    m_win.LoadSkin();
    m_win.LoadSkin();
    EXPECT_EQ(m_win.m_arrButtons.size(), 4u);
    // Counts the real child widgets rather than the vectors, so an element dropped from its vector
    // but still owned by the window would show up. Four buttons, one option and one check make 6.
    EXPECT_EQ(m_win.findChildren<CSkinButton*>().size(), 6); // buttons, the option and the check
    EXPECT_EQ(m_win.findChildren<CLabel*>().size(), 3);       // two labels and the caption
    EXPECT_EQ(m_win.findChildren<CSkinSlider*>().size(), 1);
    EXPECT_EQ(m_win.findChildren<CSkinEdit*>().size(), 2);

    // An empty description releases everything.
    m_skin.Ini("");
    m_win.LoadSkin();
    EXPECT_TRUE(m_win.findChildren<CSkinButton*>().isEmpty());
    EXPECT_TRUE(m_win.findChildren<CLabel*>().isEmpty());
    EXPECT_EQ(m_win.m_pCaption, nullptr);
}

TEST_F(LoadedSkin, NameLookupsActOnTheFirstMatchOnly)
{
    m_win.SetButtonCheck("BUTTON_PLAY", true);
    EXPECT_TRUE(m_win.IsButtonChecked("BUTTON_PLAY"));
    EXPECT_FALSE(m_win.m_arrButtons[2]->m_bChecked);
    EXPECT_FALSE(m_win.IsButtonChecked("NONE"));
    m_win.EnableButton("BUTTON_STOP", false);
    EXPECT_FALSE(m_win.m_arrButtons[3]->isEnabled());
    m_win.SetButtonTip("BUTTON_STOP", "Halt");
    EXPECT_EQ(m_win.m_arrButtons[3]->toolTip(), "Halt");
    m_win.SetSliderPos("SLIDER_PROGRESS", 9000);
    // 9000 is past the end of the range and is held at 7200.
    EXPECT_EQ(m_win.GetSliderPos("SLIDER_PROGRESS"), 7200);

    // A name no element has acts on nothing.
    const auto checks = [&] {
        QList<bool> out;
        for (const auto& b : m_win.m_arrButtons)
            out << b->m_bChecked;
        return out;
    };
    const QList<bool> before = checks();
    // Only index 1, the first BUTTON_PLAY, was checked above; index 2 has the same name and stays
    // off.
    EXPECT_EQ(before, (QList<bool>{false, true, false, false}));
    m_win.SetButtonCheck("NONE", true);
    m_win.EnableButton("NONE", false);
    EXPECT_EQ(checks(), before);
    // BUTTON_STOP was disabled earlier in this test, so it is the one exception.
    for (const auto& b : m_win.m_arrButtons)
        EXPECT_EQ(b->isEnabled(), b->m_strName != "BUTTON_STOP") << b->m_strName.toStdString();
}

TEST_F(LoadedSkin, EnterAndEscapeCloseNothing)
{
    m_win.ShowActive();
    QTest::keyClick(&m_win, Qt::Key_Escape);
    QTest::keyClick(&m_win, Qt::Key_Return);
    // Qt passes a key that a child ignores up to its parent, so Enter in an edit box could reach
    // the window too.
    QTest::keyClick(m_win.m_arrEdits[0].get(), Qt::Key_Enter);
    EXPECT_TRUE(m_win.isVisible());
}

TEST_F(LoadedSkin, MovesOverTheBackgroundReachTheWindowWithNoName)
{
    m_win.ShowActive();
    // Both points are free of named elements: the caption ends at y 150 and the edit boxes begin
    // at y 160. The first move brings the pointer in, and only the second is checked.
    QTest::mouseMove(&m_win, QPoint(150, 150));
    QTest::mouseMove(&m_win, QPoint(151, 152));
    EXPECT_TRUE(m_win.m_events.contains("move '' 151,152"));
}

TEST(SkinDialog, FormatTimeAndSkinFolder)
{
    // 3725 is 1 × 3600 + 2 × 60 + 5. 359999 is the last value that fits two hour digits, and
    // larger ones stay at that text.
    const std::vector<std::pair<int, QString>> times = {
        {0, "00:00:00"}, {3725, "01:02:05"}, {7200, "02:00:00"}, {359999, "99:59:59"}, {400000, "99:59:59"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(CSkinDialog::FormatTime(seconds), text) << seconds;

    SkinTestWindow w;
    const QString cwd = QDir::currentPath();
    // A relative path is completed from the working directory, and the result keeps its trailing
    // slash.
    EXPECT_EQ(w.GetSkinFolder("Test/Skin.ini"), cwd + "/Test/");
    EXPECT_EQ(w.GetSkinFolder("/tmp/skin/Skin.ini"), "/tmp/skin/");
    EXPECT_EQ(w.GetSkinFolder("/tmp/skin/"), "/tmp/skin/");
    EXPECT_EQ(w.GetSkinFolder("/Skin.ini"), "/");
}

// At start-up the window is drawn before the popup's page view starts; the popup still gets its
// card and button from the skin's work folder, which goes once they are read, or with the window.
TEST(SkinNotifier, StartUpPopupFollowsTheFirstFrameThenTheWorkFolderGoes)
{
    QTemporaryDir tmp;
    // Must be set before a package is loaded, as Qt takes its temporary folder from this variable
    // on Unix.
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const auto leftInTmp = [&] { return QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(); };
    {
        SkinTestWindow w;
        w.m_bNotifier = true;
        w.m_strPackageFolder = QStringLiteral(SKINREC_SKINS_DIR);
        w.LoadSkinPackage("Blue.skn");
        ASSERT_NE(w.m_pNotifier, nullptr);
        // Loading alone creates the notifier but no popup, so the work folder has to remain until
        // the window has been drawn.
        EXPECT_EQ(w.m_pNotifier->Popup(), nullptr);
        EXPECT_EQ(leftInTmp(), 1);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // Both conditions are awaited together, because the folder may go only after the popup has
        // read its images.
        EXPECT_TRUE(WaitUntil([&] { return w.m_pNotifier->Popup() && leftInTmp() == 0; }, 20000));
        CTaskNotifierDlg* popup = w.m_pNotifier->Popup();
        ASSERT_NE(popup, nullptr);
        EXPECT_GT(popup->m_nSkinWidth, 0);
        ASSERT_NE(popup->TaskButton(), nullptr);
        EXPECT_EQ(popup->TaskButton()->m_strName, "TASKBUTTON_EXIT");
        EXPECT_TRUE(popup->isVisible());
        // Escape sends it back, and then does nothing: it never closes the window.
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_TRUE(WaitUntil([&] { return !popup->isVisible(); }, 5000));
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_TRUE(w.isVisible());
    }
    {
        SkinTestWindow never; // loaded, never shown: its folder goes with it
        never.m_bNotifier = true;
        never.m_strPackageFolder = QStringLiteral(SKINREC_SKINS_DIR);
        never.LoadSkinPackage("Blue.skn");
        EXPECT_EQ(leftInTmp(), 1);
    }
    qunsetenv("TMPDIR");
    EXPECT_EQ(leftInTmp(), 0);
}

TEST(SkinNotifier, ASkinWithoutACardShowsNoPopup)
{
    QTemporaryDir dir;
    // Both packages must lie in one place, since the window looks them up in a single package
    // folder.
    QFile::copy(QStringLiteral(SKINREC_SKINS_DIR "/Blue.zip"), dir.filePath("Blue.zip"));
    QImage back(120, 60, QImage::Format_RGB32);
    back.fill(Qt::darkCyan);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    back.save(&buffer, "BMP");
    ZipBuilder()
        .Add("Skin.ini", "[Screen]\nMain=back.bmp\n[TASKBARBUTTON]\n1=TASKBUTTON_EXIT,back.bmp,1,1,10,10,x,F\n")
        .Add("back.bmp", bmp)
        .Write(dir.filePath("NoCard.zip"));
    SkinTestWindow w;
    w.m_bNotifier = true;
    w.m_strPackageFolder = dir.path();
    // Shown before loading, unlike the test above, so the popup is expected as soon as
    // LoadSkinPackage returns.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.LoadSkinPackage("Blue.zip");
    ASSERT_NE(w.m_pNotifier->Popup(), nullptr);
    EXPECT_TRUE(WaitUntil([&] { return w.m_pNotifier->Popup()->isVisible(); }, 5000));

    w.LoadSkinPackage("NoCard.zip");
    // There is no event to wait for when nothing should happen, so this gives a wrongly started
    // popup time to appear.
    QTest::qWait(500);
    EXPECT_FALSE(w.m_pNotifier->Popup()->isVisible());
    EXPECT_EQ(w.m_pNotifier->Popup()->m_nSlideState, CTaskNotifierDlg::Hidden);
    // NoCard.zip does describe a TASKBUTTON_EXIT, so null here means the button is not built
    // without a card.
    EXPECT_EQ(w.m_pNotifier->Popup()->TaskButton(), nullptr);
}

} // namespace

namespace {

QByteArray BmpBytes(const QImage& image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file suffix to derive it from.
    image.save(&buffer, "BMP");
    return out;
}

// Right-clicks the window's background and, once the skin menu is up, lists its items (a checked
// one marked "*") and picks the item of the given text, or closes the menu when none is given.
QStringList RightClickMenu(SkinTestWindow& w, const QString& pick = QString())
{
    QStringList items;
    bool shown = false;
    // Queued before the click because it has to run while mouseClick is still busy with the open
    // menu. It captures the locals by reference, so it must fire before this function returns.
    QTimer::singleShot(0, &w, [&] {
        QMenu* menu = w.m_pSkinMenu;
        if (!menu)
            return;
        shown = menu->isVisible();
        items << menu->title();
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            items << a->text() + (a->isChecked() ? "*" : "");
            if (a->text() == pick)
                chosen = a;
        }
        if (chosen) {
            // Return triggers the highlighted item, so the chosen one is made active first.
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            // The menu has to be closed on this path as well, or the click would stay waiting in
            // it.
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    });
    QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(5, 5));
    // Stays false when no menu was up, which makes the test fail here instead of following a null
    // pointer.
    EXPECT_TRUE(shown);
    return items;
}

TEST(SkinSwitch, RightClickMenuChecksTheCurrentSkinAndTheSwitchLoadsIt)
{
    QTemporaryDir packages;
    for (const char* name : {"Orange.zip", "Blue.zip"}) {
        ZipBuilder()
            .Add("Skin.ini", QByteArray("[Screen]\nMain=back.bmp\n[BUTTONINFO]\n1=FROM_") + name + ",b.bmp,0,0,10,10,,F\n")
            .Add("back.bmp", BmpBytes(Filled(60, 40, kBack)))
            .Write(packages.filePath(name));
    }
    QTemporaryDir tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    SkinTestWindow w;
    w.m_strPackageFolder = packages.path();
    w.LoadSkinPackage("Orange.zip");
    w.ShowActive();

    // The list is gathered before the pick takes effect, so the star is still on Orange. The first
    // entry is the menu's title.
    EXPECT_EQ(RightClickMenu(w, "Bl&ue"),
              (QStringList{"&Change Skin", "&Orange*", "&Black", "&Purple", "Bl&ue", "&Red", "&Gray", "P&ink", "&Deluxe"}));
    ASSERT_EQ(w.m_arrButtons.size(), 1u);
    EXPECT_EQ(w.m_arrButtons[0]->m_strName, "FROM_Blue.zip");
    // filter looks for the plain substring, so the star is no wildcard here and finds just the
    // checked item.
    EXPECT_EQ(RightClickMenu(w).filter("*"), QStringList{"Bl&ue*"});
    EXPECT_EQ(w.m_arrButtons[0]->m_strName, "FROM_Blue.zip"); // closing the menu changes nothing

    // A missing package is reported, the window is rebuilt empty, and the choice is still marked.
    RightClickMenu(w, "&Red");
    qunsetenv("TMPDIR");
    // Counted from 0 in menu order: Orange, Black, Purple, Blue, Red. The index moves even though
    // the package could not be opened.
    EXPECT_EQ(w.m_nSkinIndex, 4);
    EXPECT_TRUE(w.m_arrButtons.empty());
    ASSERT_EQ(w.m_scripted.m_boxes.size(), 1u);
    EXPECT_EQ(w.m_scripted.m_boxes[0].text, "Open failed");
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

} // namespace
