#include "QtPrinters.h"
#include "SkinFixture.h"
#include "WaitUntil.h"
#include "notifier/CHtmlCtrl.h"
#include "notifier/CTaskNotifierDlg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTranslator>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A popup with a 250 × 170 card (magenta corners) on a 1024 × 768 screen whose work area the
// test chooses.
class Notifier : public ::testing::Test {
protected:
    Notifier() : m_popup(nullptr, false)
    {
        QImage card(250, 170, QImage::Format_RGB32);
        card.fill(QColor(40, 80, 120));
        card.setPixelColor(0, 0, QColor(255, 0, 255));
        m_skin.Bitmap("dlgTaskNotifier.bmp", card);
        EXPECT_TRUE(m_popup.LoadSkinBitmap(m_skin.Folder() + "dlgTaskNotifier.bmp", 255, 0, 255));
        SetWorkArea(QRect(0, 0, 1024, 738));
    }
    void SetWorkArea(QRect work)
    {
        m_popup.m_areas = [work] { return std::pair{work, QRect(0, 0, 1024, 768)}; };
    }
    void SlideIn()
    {
        for (int i = 0; i < 2000 && m_popup.m_nSlideState != CTaskNotifierDlg::Shown; ++i)
            m_popup.OnTimer1();
    }

    SkinFixture m_skin;
    CTaskNotifierDlg m_popup;
};

TEST_F(Notifier, SlidesFromTheTaskbarEdgeOfTheWorkArea)
{
    const struct {
        const char* what;
        QRect work;
        int edge;
        QPoint hidden, shown;
        uint32_t period;
    } rows[] = {
        {"bottom", {0, 0, 1024, 738}, 4, {774, 738}, {774, 568}, 300 / 170},
        {"left", {60, 0, 964, 768}, 2, {60 - 250, 768 - 170}, {60, 768 - 170}, 300 / 250},
        {"top", {0, 30, 1024, 738}, 1, {774, 30 - 170}, {774, 30}, 300 / 170},
        {"right", {0, 0, 964, 768}, 3, {964, 768 - 170}, {964 - 250, 768 - 170}, 300 / 250},
        {"no taskbar", {0, 0, 1024, 768}, 4, {774, 768}, {774, 598}, 300 / 170},
    };
    for (const auto& r : rows) {
        m_popup.HideNotifier();
        SetWorkArea(r.work);
        m_popup.ShowNotifier(300, 1000, 300);
        EXPECT_EQ(m_popup.m_nEdge, r.edge) << r.what;
        EXPECT_EQ(QPoint(m_popup.m_nStartX, m_popup.m_nStartY), r.hidden) << r.what;
        EXPECT_EQ(m_popup.m_dwShowStepTime, r.period) << r.what;
        EXPECT_TRUE(m_popup.m_timer1.isActive()) << r.what;
        SlideIn();
        EXPECT_EQ(QPoint(m_popup.m_nCurX, m_popup.m_nCurY), r.shown) << r.what;
        EXPECT_EQ(m_popup.geometry(), QRect(r.shown, QSize(250, 170))) << r.what;
        EXPECT_FALSE(m_popup.m_timer1.isActive());
    }
}

TEST_F(Notifier, ShapeDropsTheKeyAndTheColumnsPastAMultipleOfFour)
{
    EXPECT_EQ(m_popup.m_hSkinRegion.boundingRect(), QRect(0, 0, 248, 170));
    EXPECT_FALSE(m_popup.m_hSkinRegion.contains(QPoint(0, 0)));
    EXPECT_TRUE(m_popup.m_hSkinRegion.contains(QPoint(1, 0)));
    EXPECT_FALSE(m_popup.m_hSkinRegion.contains(QPoint(248, 5)));
    // A bitmap that cannot be read changes nothing.
    EXPECT_FALSE(m_popup.LoadSkinBitmap(m_skin.Folder() + "missing.bmp", 255, 0, 255));
    EXPECT_EQ(m_popup.m_nSkinWidth, 250);
}

TEST_F(Notifier, StateMachine)
{
    m_popup.ShowNotifier(300, 1000, 300);
    SlideIn();
    EXPECT_EQ(m_popup.m_nSlideState, CTaskNotifierDlg::Shown);

    // A second show while shown restarts the stay; when it runs out the popup slides out.
    m_popup.ShowNotifier(300, 1000, 300);
    EXPECT_TRUE(m_popup.m_timer2.isActive());
    EXPECT_EQ(m_popup.m_timer2.interval(), 1000);
    m_popup.OnTimer2();
    EXPECT_TRUE(m_popup.m_timer3.isActive());
    for (int i = 0; i < 20; ++i)
        m_popup.OnTimer3();
    EXPECT_EQ(m_popup.m_nSlideState, CTaskNotifierDlg::SlidingOut);
    EXPECT_EQ(m_popup.m_nCurY, 568 + 20);

    // A show while sliding out jumps back to fully shown and stays.
    m_popup.ShowNotifier(300, 1000, 300);
    EXPECT_EQ(m_popup.m_nCurY, 568);
    EXPECT_FALSE(m_popup.m_timer3.isActive());
    EXPECT_TRUE(m_popup.m_timer2.isActive());

    // A press in the page while sliding in turns back from where it is.
    m_popup.HideNotifier();
    m_popup.ShowNotifier(300, 1000, 300);
    for (int i = 0; i < 30; ++i)
        m_popup.OnTimer1();
    const int at = m_popup.m_nCurY;
    m_popup.SlideOut();
    EXPECT_FALSE(m_popup.m_timer1.isActive());
    EXPECT_TRUE(m_popup.m_timer3.isActive());
    m_popup.OnTimer3();
    EXPECT_EQ(m_popup.m_nCurY, at + 1);
    for (int i = 0; i < 200 && m_popup.m_nSlideState != CTaskNotifierDlg::Hidden; ++i)
        m_popup.OnTimer3();
    EXPECT_EQ(m_popup.m_nSlideState, CTaskNotifierDlg::Hidden);
    EXPECT_FALSE(m_popup.isVisible());

    // HideNotifier from each state stops that state's timer and hides.
    for (int state = 1; state <= 3; ++state) {
        m_popup.ShowNotifier(300, 1000, 300);
        m_popup.OnTimer1();
        if (state >= 2)
            SlideIn();
        if (state == 3) {
            m_popup.SlideOut();
            m_popup.OnTimer3();
        }
        ASSERT_EQ(m_popup.m_nSlideState, state);
        m_popup.HideNotifier();
        EXPECT_EQ(m_popup.m_nSlideState, CTaskNotifierDlg::Hidden) << state;
        EXPECT_FALSE(m_popup.isVisible()) << state;
        EXPECT_FALSE(m_popup.m_timer1.isActive() || m_popup.m_timer2.isActive() || m_popup.m_timer3.isActive()) << state;
    }

    // The exit button slides it out; any other name does nothing.
    m_popup.ShowNotifier(300, 1000, 300);
    SlideIn();
    m_popup.OnTaskButtonClicked("TASKBUTTON_OTHER");
    EXPECT_FALSE(m_popup.m_timer3.isActive());
    m_popup.OnTaskButtonClicked("TASKBUTTON_EXIT");
    EXPECT_TRUE(m_popup.m_timer3.isActive());
}

// A popup with a plain 250 × 150 card, owned by a window.
struct OwnedPopup {
    explicit OwnedPopup(bool inside) : popup(&owner, inside)
    {
        QImage card(250, 150, QImage::Format_RGB32);
        card.fill(QColor(40, 80, 120));
        skin.Bitmap("dlgTaskNotifier.bmp", card);
        EXPECT_TRUE(popup.LoadSkinBitmap(skin.Folder() + "dlgTaskNotifier.bmp", 255, 0, 255));
    }
    SkinFixture skin;
    QWidget owner;
    CTaskNotifierDlg popup;
};

// Where the popup lies in its owner's coordinates.
QRect InOwner(const CTaskNotifierDlg& popup)
{
    const QWidget* clip = popup.parentWidget();
    return QRect(clip ? clip->pos() + popup.pos() : popup.pos(), popup.size());
}

// Where the popup cannot be placed on the screen it slides out of the owner's bottom edge, a
// display frame a step, and lands exactly where a one-pixel slide would. It slides within a
// window of its own that is a child of the owner's window and no larger than the shown popup,
// so the owner is still drawn in software and nothing of the popup shows beyond the owner.
TEST(NotifierInside, SlidesWithinItsOwnerAFrameAStep)
{
    OwnedPopup inside(true);
    CTaskNotifierDlg& popup = inside.popup;
    QWidget& owner = inside.owner;
    owner.setFixedSize(568, 520);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    popup.ShowNotifier(300, 1000, 300);
    EXPECT_FALSE(owner.isAncestorOf(&popup));
    const QWidget* clip = popup.parentWidget();
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->windowHandle(), nullptr);
    EXPECT_EQ(clip->windowHandle()->parent(), owner.windowHandle());
    EXPECT_EQ(clip->geometry(), QRect(318, 370, 250, 150));
    EXPECT_TRUE(clip->isVisible());
    EXPECT_EQ(popup.m_nEdge, CTaskNotifierDlg::Bottom);
    EXPECT_EQ(QPoint(popup.m_nStartX, popup.m_nStartY), QPoint(318, 520));
    EXPECT_GE(popup.m_dwShowStepTime, 15u);
    int steps = 0;
    for (; steps < 200 && popup.m_nSlideState != CTaskNotifierDlg::Shown; ++steps)
        popup.OnTimer1();
    EXPECT_LE(steps, 25);
    EXPECT_EQ(InOwner(popup), QRect(318, 370, 250, 150));
    EXPECT_EQ(owner.windowHandle()->surfaceType(), QSurface::RasterSurface);
    popup.SlideOut();
    int y = popup.m_nCurY;
    for (steps = 0; steps < 200 && popup.m_nSlideState != CTaskNotifierDlg::Hidden; ++steps) {
        popup.OnTimer3();
        EXPECT_TRUE(popup.m_nCurY > y || popup.m_nSlideState == CTaskNotifierDlg::Hidden);
        EXPECT_LE(popup.m_nCurY, 520);
        y = popup.m_nCurY;
    }
    EXPECT_LE(steps, 25);
    EXPECT_EQ(y, 520);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_FALSE(clip->isVisible());
    // Its page view stays in the clip window, the page frozen, and wakes with the next slide.
    ASSERT_NE(popup.Html()->Page(), nullptr);
    EXPECT_EQ(popup.Html()->Page()->lifecycleState(), QWebEnginePage::LifecycleState::Frozen);

    // A new skin may size the window anew: the next popup comes out of its new corner.
    owner.setFixedSize(400, 300);
    popup.ShowNotifier(300, 1000, 300);
    EXPECT_EQ(popup.Html()->Page()->lifecycleState(), QWebEnginePage::LifecycleState::Active);
    EXPECT_EQ(clip->geometry(), QRect(150, 150, 250, 150));
    for (steps = 0; steps < 200 && popup.m_nSlideState != CTaskNotifierDlg::Shown; ++steps)
        popup.OnTimer1();
    EXPECT_EQ(InOwner(popup), QRect(150, 150, 250, 150));
    popup.HideNotifier();
    EXPECT_FALSE(clip->isVisible());
}

// The page view draws through OpenGL, and Qt draws a whole window that way when the view lies
// anywhere in its widget tree: on the screen the popup is not a widget of the recorder window,
// only the window manager's secondary window of it.
TEST(NotifierOnScreen, LeavesItsOwnerDrawnInSoftware)
{
    OwnedPopup onScreen(false);
    CTaskNotifierDlg& popup = onScreen.popup;
    QWidget& owner = onScreen.owner;
    owner.resize(300, 200);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    popup.ShowNotifier(300, 1000, 300);
    ASSERT_NE(owner.windowHandle(), nullptr);
    EXPECT_EQ(owner.windowHandle()->surfaceType(), QSurface::RasterSurface);
    EXPECT_EQ(popup.parentWidget(), nullptr);
    ASSERT_NE(popup.windowHandle(), nullptr);
    EXPECT_EQ(popup.windowHandle()->transientParent(), owner.windowHandle());
}

TEST(HtmlCtrl, AppAddressesAreRefusedInAnyCase)
{
    for (const char* url : {"app:x", "APP:x", "App:settings"})
        EXPECT_TRUE(CHtmlCtrl::IsRefused(QUrl(url))) << url;
    for (const char* url : {"qrc:/res/notifier.html", "https://example.org/app:x", "apps:x", "data:text/html,x"})
        EXPECT_FALSE(CHtmlCtrl::IsRefused(QUrl(url))) << url;
}

// The bundled page in each catalogue's language: its "Skin:" line and its tips are the
// catalogue's, the skin's name after the line's label.
TEST(HtmlCtrl, TheBundledPageSpeaksTheUsersLanguage)
{
    for (const char* language : {"de", "fr", "es", "pt_BR"}) {
        SCOPED_TRACE(language);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(":/i18n/skinrec_%1.qm").arg(QLatin1String(language))));
        QCoreApplication::installTranslator(&catalogue);
        const QString label = QCoreApplication::translate("CHtmlCtrl", "Skin:");
        const QString tip = QCoreApplication::translate("CHtmlCtrl", "Right-click the window for other colours.");
        EXPECT_NE(tip, QLatin1String("Right-click the window for other colours."));

        CHtmlCtrl html(nullptr);
        html.resize(260, 150);
        html.show();
        html.ShowSkinName(QStringLiteral("Blue"));
        QSignalSpy loaded(&html, &CHtmlCtrl::loadFinished);
        html.Navigate(QStringLiteral("qrc:/res/notifier.html"));
        ASSERT_TRUE(loaded.wait(20000));
        EXPECT_TRUE(loaded.front().front().toBool());
        // What the page shows, once the texts handed over have reached it (an answer may come
        // after the wait, so it goes to a string the answer owns too).
        const auto shown = std::make_shared<QString>();
        const auto asked = std::make_shared<bool>(false);
        const auto pageShowsTheCatalogue = [&] {
            if (!*asked) {
                *asked = true;
                html.Page()->runJavaScript(QStringLiteral("document.querySelector('h1').textContent + '\\n' + "
                                                          "document.getElementById('tip1').textContent"),
                                           [shown, asked](const QVariant& text) {
                                               *shown = text.toString();
                                               *asked = false;
                                           });
            }
            return *shown == label + QStringLiteral(" Blue\n") + tip;
        };
        EXPECT_TRUE(WaitUntil(pageShowsTheCatalogue, 10000)) << qPrintable(*shown);
        QCoreApplication::removeTranslator(&catalogue);
    }
}

TEST_F(Notifier, PageLoadsReportsItsTitleAndItsTimeSlidesThePopupOut)
{
    CHtmlCtrl* html = m_popup.Html();
    html->m_nTitleDelayMs = 10;
    html->m_nPageTimeMs = 100;
    QSignalSpy loaded(html, &CHtmlCtrl::loadFinished);
    QSignalSpy checked(html, &CHtmlCtrl::titleChecked);
    html->Navigate("data:text/html,<title>Tips</title><body style='height:100%'>tips</body>");
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_TRUE(loaded.last().at(0).toBool());
    EXPECT_EQ(html->Title(), "Tips");
    EXPECT_TRUE(checked.wait(5000));

    // An app: address is not navigated to.
    const QUrl before = html->Url();
    html->Navigate("APP:x");
    html->Page()->runJavaScript("location.href = 'app:y'");
    QTest::qWait(300);
    EXPECT_EQ(html->Url(), before);

    // The page's time slides the popup out.
    m_popup.ShowNotifier(300, 1000, 300);
    SlideIn();
    html->RestartPageTime();
    EXPECT_TRUE(WaitUntil([&] { return m_popup.m_timer3.isActive(); }, 5000));

    // A press in the page slides it out too, and still reaches the page.
    m_popup.HideNotifier();
    m_popup.ShowNotifier(300, 1000, 300);
    SlideIn();
    html->m_nPageTimeMs = 600000;
    html->RestartPageTime();
    ASSERT_FALSE(m_popup.m_timer3.isActive());
    QSignalSpy pressed(html, &CHtmlCtrl::pressed);
    QWidget* surface = html->View()->focusProxy() ? html->View()->focusProxy() : html->View();
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(pressed.size(), 1);
    EXPECT_TRUE(WaitUntil([&] { return m_popup.m_timer3.isActive(); }, 2000));
}

// Hidden, the page's view goes, and its renderer process with it; the next slide-in loads the
// page again in a view of its own, naming the skin that came meanwhile.
TEST_F(Notifier, AHiddenPageRestsAndWakesWithTheNewSkin)
{
    CHtmlCtrl* html = m_popup.Html();
    QSignalSpy loaded(html, &CHtmlCtrl::loadFinished);
    html->Navigate("data:text/html,<script>function showSkin(n) { document.title = n }</script>page");
    m_popup.ShowNotifier(30, 1000, 30);
    ASSERT_TRUE(loaded.wait(20000));
    html->ShowSkinName("Red");
    EXPECT_TRUE(WaitUntil([&] { return html->Title() == "Red"; }, 5000)) << html->Title().toStdString();
    // The page engine's renderers of this test (another test's may run beside it): what its
    // zygotes, the engine's children, forked.
    const auto renderers = [] {
        const auto parent = [](const QString& pid) {
            QFile status("/proc/" + pid + "/status");
            if (!status.open(QIODevice::ReadOnly))
                return QString();
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("PPid:"))
                    return QString::fromLatin1(line.mid(5).trimmed());
            return QString();
        };
        const QString self = QString::number(QCoreApplication::applicationPid());
        int count = 0;
        for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile cmdline("/proc/" + pid + "/cmdline");
            if (!pid.front().isDigit() || !cmdline.open(QIODevice::ReadOnly) || !cmdline.readAll().contains("QtWebEngineProcess"))
                continue;
            const QString zygote = parent(pid);
            count += zygote != self && parent(zygote) == self;
        }
        return count;
    };
    EXPECT_EQ(renderers(), 1);

    m_popup.HideNotifier();
    EXPECT_EQ(html->View(), nullptr);
    EXPECT_TRUE(WaitUntil([&] { return renderers() == 0; }, 10000));
    html->ShowSkinName("Blue");
    m_popup.ShowNotifier(30, 1000, 30);
    ASSERT_NE(html->View(), nullptr);
    EXPECT_TRUE(WaitUntil([&] { return html->Title() == "Blue"; }, 20000)) << html->Title().toStdString();
    EXPECT_EQ(renderers(), 1);
}

TEST_F(Notifier, EverySlideInStaysThePageTimeAndLeavesByItself)
{
    CHtmlCtrl* html = m_popup.Html();
    html->m_nPageTimeMs = 200;
    // Start-up, then two skin switches: each time the popup comes in, stays, and goes, with no
    // hand on its timers.
    for (int round = 0; round < 3; ++round) {
        m_popup.HideNotifier();
        m_popup.ShowNotifier(30, 1000, 30);
        ASSERT_TRUE(WaitUntil([&] { return m_popup.m_nSlideState == CTaskNotifierDlg::Shown; }, 5000)) << round;
        EXPECT_TRUE(WaitUntil([&] { return m_popup.m_nSlideState == CTaskNotifierDlg::Hidden; }, 5000)) << round;
        EXPECT_FALSE(m_popup.isVisible()) << round;
    }
    // Hidden, it keeps no time that could slide it out later.
    EXPECT_FALSE(m_popup.m_timer3.isActive());
}

} // namespace
