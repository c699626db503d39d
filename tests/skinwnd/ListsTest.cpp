#include "QtPrinters.h"
#include "SkinTestWindow.h"

#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

const QColor kBack(40, 80, 120), kListBack(10, 20, 30), kListText(200, 210, 220), kSelBack(250, 200, 0),
    kSelText(0, 0, 0), kBorder(0, 255, 0);

// A window with one list 200 pixels high (its bar: arrows 14 × 16, thumb 14 × 20) and two combo
// boxes, from real skin images. The first box drops a list 100 pixels high: room for two rows and
// a spot below them in whatever font the machine gives the rows.
class Lists : public ::testing::Test {
protected:
    Lists()
    {
        m_skin.Solid("back.bmp", 400, 400, kBack);
        m_skin.Solid("track.bmp", 14, 40, QColor(60, 60, 60));
        for (const char* name : {"up.bmp", "down.bmp"})
            m_skin.Solid(name, 14, 16, QColor(120, 120, 120));
        for (const char* name : {"upa.bmp", "downa.bmp"})
            m_skin.Solid(name, 14, 16, QColor(220, 220, 220));
        m_skin.Solid("thumb.bmp", 14, 20, QColor(0, 0, 255));
        m_skin.Solid("thumba.bmp", 14, 20, QColor(0, 255, 255));
        m_skin.Strip("drop.bmp", 16, 18, Qt::red, Qt::green, Qt::blue, Qt::gray);
        const QByteArray scroll = "track.bmp,up.bmp,upa.bmp,down.bmp,downa.bmp,thumb.bmp,thumba.bmp";
        const QByteArray colours = "0x0A141E,0xC8D2DC,0xFAC800,0x000000";
        m_skin.Ini("[Screen]\nMain=back.bmp\n[LISTBOXINFO]\n1=LIST_TAKES,10,150,214,350," + colours + "," + scroll +
                   "\n[COMBOBOXINFO]\n1=COMBO_FORMAT,10,20,160,140,drop.bmp,0xFFFFFF,0,0x00FF00," + colours + "," + scroll +
                   "\n2=COMBO_OTHER,200,20,350,40,drop.bmp,0xFFFFFF,0,0x00FF00," + colours + "," + scroll + "\n");
        m_win.Load(m_skin);
        QCursor::setPos(-100, -100);
        m_win.ShowActive();
    }
    ~Lists() override
    {
        // A press left without its release would hold the button down for the next test's
        // window: the program would see drags where clicks are meant.
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            QTest::mouseRelease(m_win.windowHandle(), Qt::LeftButton, {}, QPoint(1, 1));
    }
    CSkinListBox& List() { return *m_win.m_arrLists[0]; }
    CSkinScrollBar& Bar() { return *List().ScrollBar(); }
    CSkinComboBox& Combo(size_t i) { return *m_win.m_arrCombos[i]; }
    // Fills the list until it can scroll exactly limit rows.
    void FillToLimit(int limit)
    {
        for (int i = 0; List().verticalScrollBar()->maximum() < limit && i < 1000; ++i) {
            List().AddItem(QStringLiteral("take %1").arg(i));
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(List().verticalScrollBar()->maximum(), limit);
    }
    // Presses, moves and releases through the window system, so the program knows the button state.
    void Press(QWidget* w, QPoint at) { QTest::mousePress(m_win.windowHandle(), Qt::LeftButton, {}, w->mapTo(&m_win, at)); }
    void Release(QWidget* w, QPoint at)
    {
        QTest::mouseRelease(m_win.windowHandle(), Qt::LeftButton, {}, w->mapTo(&m_win, at));
    }

    SkinFixture m_skin;
    SkinTestWindow m_win;
};

TEST_F(Lists, BuiltFromTheRecordWithTheBarToTheRight)
{
    ASSERT_EQ(m_win.m_arrLists.size(), 1u);
    EXPECT_EQ(List().m_strName, "LIST_TAKES");
    EXPECT_EQ(List().geometry(), QRect(10, 150, 204 - 14, 200));
    EXPECT_EQ(Bar().geometry(), QRect(200, 150, 14, 200));
    EXPECT_EQ(Bar().GetBarWidth(), 14);
    EXPECT_EQ(List().columnWidth(0), 35);
    EXPECT_EQ(List().columnWidth(1), 190 - 14 - 40);
}

TEST_F(Lists, ScrollBarMathsFollowTheWorkedExample)
{
    FillToLimit(74);
    const struct {
        int position;
        int thumbTop;
    } rows[] = {{0, 16}, {10, 36}, {37, 90}, {74, 164}};
    for (const auto& r : rows) {
        List().verticalScrollBar()->setValue(r.position);
        EXPECT_DOUBLE_EQ(Bar().m_dPixelsPerLine, 2.0);
        EXPECT_EQ(Bar().m_nThumbTop, r.thumbTop) << r.position;
    }

    // Dragging the thumb so its centre is at y = 100 scrolls to line trunc((90 − 16) / 2) = 37.
    List().verticalScrollBar()->setValue(0);
    Press(&Bar(), QPoint(7, 26));
    EXPECT_TRUE(Bar().m_bThumbLit);
    QTest::mouseMove(m_win.windowHandle(), Bar().mapTo(&m_win, QPoint(7, 100)));
    EXPECT_EQ(List().verticalScrollBar()->value(), 37);
    EXPECT_EQ(Bar().m_nThumbTop, 90);
    Release(&Bar(), QPoint(7, 100));
    EXPECT_FALSE(Bar().m_bThumbLit);
}

TEST_F(Lists, ArrowsLineTrackPagesAndHoldingRepeats)
{
    FillToLimit(74);
    QScrollBar* pos = List().verticalScrollBar();
    const QPoint down(7, 192), up(7, 8);

    Press(&Bar(), down);
    EXPECT_TRUE(Bar().m_bDownLit);
    EXPECT_TRUE(Bar().m_timerDelay.isActive());
    EXPECT_EQ(pos->value(), 0); // nothing until the release
    Release(&Bar(), down);
    EXPECT_EQ(pos->value(), 1);

    // Held past the delay: one line every repeat while the button stays down.
    Press(&Bar(), down);
    Bar().OnDelay();
    EXPECT_FALSE(Bar().m_timerDelay.isActive());
    EXPECT_TRUE(Bar().m_timerRepeat.isActive());
    for (int i = 0; i < 3; ++i)
        Bar().OnRepeat();
    EXPECT_EQ(pos->value(), 4);
    Release(&Bar(), down);
    EXPECT_EQ(pos->value(), 5);
    EXPECT_FALSE(Bar().m_timerRepeat.isActive());
    Bar().OnRepeat(); // the button is up: nothing
    EXPECT_EQ(pos->value(), 5);

    Press(&Bar(), up);
    Release(&Bar(), up);
    EXPECT_EQ(pos->value(), 4);

    // The track below the thumb pages down, above it pages up.
    const int page = pos->pageStep();
    Press(&Bar(), QPoint(7, 150));
    Release(&Bar(), QPoint(7, 150));
    EXPECT_EQ(pos->value(), 4 + page);
    Press(&Bar(), QPoint(7, 17));
    Release(&Bar(), QPoint(7, 17));
    EXPECT_EQ(pos->value(), 4);

    // The wheel moves the list, and the bar follows.
    pos->setValue(20);
    EXPECT_EQ(Bar().m_nThumbTop, 16 + 40);
}

TEST_F(Lists, AListThatFitsShowsOnlyTheBackgroundInItsBar)
{
    List().AddItem("one");
    const QImage bar = Bar().grab().toImage();
    for (const QPoint p : {QPoint(2, 2), QPoint(7, 100), QPoint(12, 197)})
        EXPECT_EQ(QColor(bar.pixel(p)), kListBack);
}

TEST_F(Lists, RowsAreNumberedAndRenumberedAfterRemoval)
{
    const std::pair<int, const char*> numbers[] = {{1, "  1."}, {42, " 42."}, {999, "999."}, {1000, "1000."}};
    for (const auto& [n, text] : numbers)
        EXPECT_EQ(CSkinListBox::RowNumber(n), text);

    for (const char* t : {"a", "b", "c"})
        List().AddItem(t, QString("/takes/%1.mp3").arg(t));
    List().topLevelItem(1)->setSelected(true);
    List().RemoveSelectedItems();
    ASSERT_EQ(List().topLevelItemCount(), 2);
    EXPECT_EQ(List().topLevelItem(0)->text(0) + List().topLevelItem(0)->text(1), "  1.a");
    EXPECT_EQ(List().topLevelItem(1)->text(0) + List().topLevelItem(1)->text(1), "  2.c");
    EXPECT_EQ(List().topLevelItem(1)->data(1, Qt::UserRole).toString(), "/takes/c.mp3");

    List().clear();
    for (int i = 0; i < 1000; ++i)
        List().AddItem("x");
    EXPECT_EQ(List().topLevelItem(999)->text(0), "1000.");
}

TEST_F(Lists, ASelectedRowKeepsTheSkinsColoursAndItsSelection)
{
    for (const char* t : {"first", "second", "third"})
        List().AddItem(t);
    const QRect second = List().visualItemRect(List().topLevelItem(1));
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_TRUE(List().topLevelItem(1)->isSelected());
    // Another window active: still the skin's colours, never the system's inactive highlight.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    const QImage shot = List().viewport()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(second.left() + 2, second.center().y())), kSelBack);
    const QRect first = List().visualItemRect(List().topLevelItem(0));
    EXPECT_EQ(QColor(shot.pixel(first.left() + 2, first.center().y())), kListBack);
    EXPECT_TRUE(List().topLevelItem(1)->isSelected());
}

TEST(ComboLayout, DividesTheRecordAsTheWorkedExample)
{
    const struct {
        CRect record;
        int w, h;
        CRect edit, button, list, whole;
    } rows[] = {
        {{10, 20, 160, 40}, 16, 18, {10, 20, 144, 38}, {144, 19, 160, 39}, {10, 40, 159, 90}, {10, 20, 160, 90}},
        {{10, 20, 160, 200}, 16, 18, {10, 20, 144, 38}, {144, 19, 160, 39}, {10, 40, 159, 200}, {10, 20, 160, 200}},
        // No strip: a zero-high edit field, a zero-wide button, a list at least 50 high.
        {{10, 20, 160, 40}, 0, 0, {10, 20, 160, 20}, {160, 19, 160, 21}, {10, 22, 159, 72}, {10, 20, 160, 72}},
    };
    for (const auto& r : rows) {
        const auto l = CSkinComboBox::ComputeLayout(r.record, r.w, r.h);
        EXPECT_EQ(l.edit, r.edit);
        EXPECT_EQ(l.button, r.button);
        EXPECT_EQ(l.list, r.list);
        EXPECT_EQ(l.whole, r.whole);
    }
}

TEST_F(Lists, ComboBoxOpensClosesAndTakesTheClickedRow)
{
    CSkinComboBox& combo = Combo(0);
    EXPECT_EQ(combo.m_pButton->geometry(), QRect(144, 19, 16, 20));
    EXPECT_FALSE(combo.m_pList->isVisible());
    for (const char* t : {"MP3", "WAV"})
        combo.AddItem(t);

    const QPoint drop(8, 10);
    QTest::mouseClick(combo.m_pButton.get(), Qt::LeftButton, {}, drop);
    EXPECT_TRUE(combo.m_pList->isVisible());
    EXPECT_TRUE(combo.IsOpen());
    QTest::mouseClick(combo.m_pButton.get(), Qt::LeftButton, {}, drop);
    EXPECT_FALSE(combo.m_pList->isVisible());

    QTest::mouseClick(combo.m_pButton.get(), Qt::LeftButton, {}, drop);
    const QRect wav = combo.m_pList->visualItemRect(combo.m_pList->topLevelItem(1));
    QTest::mouseClick(combo.m_pList->viewport(), Qt::LeftButton, {}, wav.center());
    EXPECT_EQ(combo.m_pEdit->text(), "WAV");
    EXPECT_FALSE(combo.m_pList->isVisible());

    // Below the last row: an empty text. The spot is found from the rows as they are laid out:
    // a fixed distance from the list's bottom lands on a row when the font's rows are taller.
    QTest::mouseClick(combo.m_pButton.get(), Qt::LeftButton, {}, drop);
    const QPoint below(20, wav.bottom() + 3);
    ASSERT_LT(below.y(), combo.m_pList->viewport()->height())
        << "two rows of " << wav.height() << " px fill the list: nothing lies below them";
    ASSERT_EQ(combo.m_pList->itemAt(below), nullptr);
    QTest::mouseClick(combo.m_pList->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(combo.m_pEdit->text(), "");
    EXPECT_FALSE(combo.m_pList->isVisible());
}

// More rows than the list has room for: it drops whole rows only, whatever the font's rows are
// high, and its bar is as high as it; with rows to spare it keeps the height the record gives it.
TEST_F(Lists, AComboBoxListShowsWholeRows)
{
    CSkinComboBox& combo = Combo(0);
    const int full = combo.m_rcList.Height();
    combo.AddItem("MP3");
    QTest::mouseClick(combo.m_pButton.get(), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(combo.m_pList->height(), full);
    QTest::mouseClick(combo.m_pButton.get(), Qt::LeftButton, {}, QPoint(8, 10));

    for (int i = 0; i < 12; ++i)
        combo.AddItem(QStringLiteral("format %1").arg(i));
    QTest::mouseClick(combo.m_pButton.get(), Qt::LeftButton, {}, QPoint(8, 10));
    ASSERT_TRUE(combo.IsOpen());
    const int row = combo.m_pList->visualItemRect(combo.m_pList->topLevelItem(0)).height();
    ASSERT_GT(row, 0);
    EXPECT_EQ(combo.m_pList->viewport()->height() % row, 0) << "rows of " << row << " px";
    EXPECT_LE(combo.m_pList->height(), full);
    EXPECT_GT(combo.m_pList->height(), full - row);
    EXPECT_EQ(combo.m_pList->ScrollBar()->height(), combo.m_pList->height());
    // The last row in view is whole.
    const int shown = combo.m_pList->viewport()->height() / row;
    const QRect last = combo.m_pList->visualItemRect(combo.m_pList->topLevelItem(shown - 1));
    EXPECT_LE(last.bottom(), combo.m_pList->viewport()->height() - 1);
}

TEST_F(Lists, EachComboBoxKeepsToItsOwnListAndText)
{
    Combo(0).m_pEdit->setText("first");
    Combo(1).AddItem("other");
    QTest::mouseClick(Combo(1).m_pButton.get(), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_TRUE(Combo(1).m_pList->isVisible());
    EXPECT_FALSE(Combo(0).m_pList->isVisible());
    const QRect row = Combo(1).m_pList->visualItemRect(Combo(1).m_pList->topLevelItem(0));
    QTest::mouseClick(Combo(1).m_pList->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_EQ(Combo(1).m_pEdit->text(), "other");
    EXPECT_EQ(Combo(0).m_pEdit->text(), "first");

    // Moving over the window outside a box closes that box's open list, whichever box it is;
    // moving within it keeps it open.
    QTest::mouseClick(Combo(1).m_pButton.get(), Qt::LeftButton, {}, QPoint(8, 10));
    QTest::mouseMove(&m_win, QPoint(300, 38)); // between the edit field and the list
    EXPECT_TRUE(Combo(1).m_pList->isVisible());
    QTest::mouseMove(&m_win, QPoint(380, 380));
    EXPECT_FALSE(Combo(1).m_pList->isVisible());
}

} // namespace
