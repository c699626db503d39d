// The window as a screen reader and a keyboard user meet it, on the shipped skins.
#include "CRecordingControl.h"
#include "CScriptedPlatformUi.h"
#include "PulseServer.h"
#include "ScopedHome.h"
#include "WaitUntil.h"
#include "ZipBuilder.h"
#include "app/CAnnouncer.h"
#include "app/CRecorderDlg.h"
#include "capture/CPulseCaptureControl.h"
#include "capture/views/CStatusView.h"
#include "controls/CSkinButton.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The window on a shipped skin, hosting a scripted control (or the real one).
class AccessibleWindow : public ::testing::Test {
protected:
    void Open(std::unique_ptr<IDispatchControl> control)
    {
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(SKINREC_SKINS_DIR));
        m_dlg = std::make_unique<CRecorderDlg>(m_ui, std::move(control));
        m_dlg->OnInitDialog();
        QDir::setCurrent(cwd);
        m_dlg->show();
        m_dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dlg.get()));
    }
    void OpenScripted()
    {
        auto control = std::make_unique<CRecordingControl>();
        control->m_speakers = {QStringLiteral("Speakers")};
        control->m_audioDevices = {QStringLiteral("Microphone")};
        control->m_inputPins = {QStringLiteral("Mic")};
        m_control = control.get();
        Open(std::move(control));
    }
    // The visible element of that name (the button on top, where two share a place).
    QWidget* Element(const QString& name) const
    {
        QWidget* found = nullptr;
        for (const auto& b : m_dlg->m_arrButtons)
            if (b->m_strName == name && !b->m_bCovered)
                found = b.get();
        return found ? found : m_dlg->FindElement(name);
    }
    QString NameOfFocus() const
    {
        const auto* element = dynamic_cast<const CSkinElement*>(m_dlg->focusWidget());
        return element ? element->m_strName : QStringLiteral("(none)");
    }

    CScriptedPlatformUi m_ui;
    CRecordingControl* m_control = nullptr;
    std::unique_ptr<CRecorderDlg> m_dlg;
};

TEST_F(AccessibleWindow, ElementsReadAsRolesNamesAndActionsAndRecordPressesLikeAClick)
{
    OpenScripted();
    const QString press = QAccessibleActionInterface::pressAction();
    const struct {
        const char* element;
        QAccessible::Role role;
        const char* name;
        bool pressable;
    } table[] = {
        {"BUTTON_PLAY", QAccessible::Button, "Record", true},
        {"BUTTON_PAUSE", QAccessible::Button, "Pause", true},
        {"BUTTON_STOP", QAccessible::Button, "Stop", true},
        {"BUTTON_EDIT1", QAccessible::Button, "Device settings", true},
        {"BUTTON_EDIT2", QAccessible::Button, "Bitrate", true},
        {"BUTTON_MINIMIZE", QAccessible::Button, "Minimize", true},
        {"BUTTON_EXIT", QAccessible::Button, "Close", true},
        {"COMBO_FORMAT", QAccessible::ComboBox, "Output format", false},
        {"COMBO_EDIT", QAccessible::EditableText, "Output format", false},
        {"LIST_TAKES", QAccessible::Tree, "Takes, none", false},
        {"EDIT_LEFT", QAccessible::EditableText, "Floating waveform, left edge", false},
        {"EDIT_BOTTOM", QAccessible::EditableText, "Floating waveform, height", false},
        {"LABEL_WAVE", QAccessible::StaticText, "Floating at", false},
    };
    for (const auto& row : table) {
        QWidget* element = Element(QString::fromLatin1(row.element));
        ASSERT_NE(element, nullptr) << row.element;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(element);
        ASSERT_NE(face, nullptr) << row.element;
        EXPECT_EQ(face->role(), row.role) << row.element;
        EXPECT_EQ(face->text(QAccessible::Name), row.name) << row.element;
        const QAccessibleActionInterface* actions = face->actionInterface();
        EXPECT_EQ(actions && actions->actionNames().contains(press), row.pressable) << row.element;
    }
    // The takes' columns have names, not numbers.
    const auto* takes = static_cast<QTreeWidget*>(Element("LIST_TAKES"));
    EXPECT_EQ(takes->headerItem()->text(0), "Number");
    EXPECT_EQ(takes->headerItem()->text(1), "File");
    ASSERT_NE(m_dlg->m_arrLists[0]->ScrollBar(), nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(m_dlg->m_arrLists[0]->ScrollBar())->text(QAccessible::Name), "Scroll Takes");
    // The skin's tip stays the tooltip, with the keys of the button.
    EXPECT_EQ(Element("BUTTON_PLAY")->toolTip(), "Record (Ctrl+R)");
    // The pause button that lies under the record button is not there for a screen reader.
    for (const auto& b : m_dlg->m_arrButtons) {
        if (b->m_bCovered) {
            EXPECT_TRUE(QAccessible::queryAccessibleInterface(b.get())->state().invisible) << b->m_strName.toStdString();
        }
    }

    // Record through its accessible action: the same path as a click, save dialog and all.
    m_ui.m_saveAnswers.push_back(QDir::temp().filePath("accessible.mp3"));
    m_control->m_calls.clear();
    QAccessible::queryAccessibleInterface(Element("BUTTON_PLAY"))->actionInterface()->doAction(press);
    EXPECT_EQ(m_ui.m_saveRequests.size(), 1u);
    EXPECT_TRUE(m_control->Log().contains("Start()"));
}

TEST_F(AccessibleWindow, TabGoesTheWayATakeIsMadeAndKeysDoWhatClicksDo)
{
    OpenScripted();
    Element("BUTTON_PLAY")->setFocus(Qt::TabFocusReason);
    QStringList visited{NameOfFocus()};
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << NameOfFocus();
    }
    EXPECT_EQ(visited, (QStringList{"BUTTON_PLAY", "BUTTON_PAUSE", "BUTTON_STOP", "COMBO_EDIT", "BUTTON_EDIT1",
                                    "BUTTON_EDIT2", "LIST_TAKES", "EDIT_LEFT", "EDIT_TOP", "EDIT_RIGHT", "EDIT_BOTTOM",
                                    "BUTTON_MINIMIZE", "BUTTON_EXIT"}));

    // Focus from the keyboard shows a ring; the same button under the mouse's focus does not.
    auto* stop = static_cast<CSkinButton*>(Element("BUTTON_STOP"));
    stop->setFocus(Qt::BacktabFocusReason);
    EXPECT_TRUE(stop->ShowsFocusRing());
    const QImage ringed = stop->grab().toImage();
    stop->clearFocus();
    stop->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(stop->ShowsFocusRing());
    EXPECT_NE(stop->grab().toImage(), ringed);

    // Space presses the focused button; Ctrl+P pauses wherever the focus is.
    m_control->m_calls.clear();
    QTest::keyClick(stop, Qt::Key_Space);
    EXPECT_TRUE(m_control->Log().contains("Stop()"));
    Element("EDIT_LEFT")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(m_control->Log().contains("Pause()"));
    EXPECT_EQ(NameOfFocus(), "EDIT_LEFT");

    // F4 opens the format list on the format shown; Down and Return choose the next; Escape closes.
    QWidget* format = Element("COMBO_EDIT");
    format->setFocus(Qt::TabFocusReason);
    CSkinComboBox& box = *m_dlg->m_arrCombos[0];
    QTest::keyClick(format, Qt::Key_F4);
    ASSERT_TRUE(box.IsOpen());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(box.IsOpen());
    EXPECT_EQ(box.m_pEdit->text(), "Opus");
    EXPECT_EQ(m_dlg->m_format, TakeFormat::Opus);
    QTest::keyClick(format, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(box.IsOpen());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(box.IsOpen());
    EXPECT_EQ(box.m_pEdit->text(), "Opus");
    EXPECT_EQ(NameOfFocus(), "COMBO_EDIT");
    // A typed text that names no format gives way to the format taken when the field is left,
    // and leaving it does nothing else.
    m_control->m_calls.clear();
    for (const Qt::Key leave : {Qt::Key_Return, Qt::Key_Tab}) {
        format->setFocus(Qt::TabFocusReason);
        QTest::keyClick(format, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(format, "zzz");
        EXPECT_EQ(box.m_pEdit->text(), "zzz");
        QTest::keyClick(format, leave);
        EXPECT_EQ(box.m_pEdit->text(), "Opus") << leave;
        EXPECT_EQ(m_dlg->m_format, TakeFormat::Opus);
    }
    EXPECT_TRUE(m_control->Log().isEmpty()) << m_control->Log().join(u' ').toStdString();

    // Shift+F10 opens the skin menu, Blue checked; a switch keeps the focus where it was.
    Element("BUTTON_EDIT2")->setFocus(Qt::TabFocusReason);
    QString checked;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QAction* action : menu->actions())
            if (action->isChecked())
                checked = action->text();
        // The first entry, Orange.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(m_dlg->focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(checked, "Bl&ue");
    EXPECT_EQ(m_dlg->m_strSkinName, "Orange");
    EXPECT_EQ(NameOfFocus(), "BUTTON_EDIT2");
    m_dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_dlg.get()));
    EXPECT_TRUE(static_cast<CSkinButton*>(m_dlg->focusWidget())->ShowsFocusRing());
}

// No visible element of any shipped skin is a nameless filler to a screen reader.
TEST_F(AccessibleWindow, EverySkinNamesEveryVisibleElement)
{
    OpenScripted();
    for (int skin = 0; skin < int(CSkinDialog::SkinCatalogue().size()); ++skin) {
        m_dlg->OnChangeSkin(CSkinDialog::kFirstSkinCommand + skin);
        // The tree as a screen reader walks it: rows and cells carry their own text.
        QStringList nameless;
        const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* face) {
            for (int i = 0; i < face->childCount(); ++i) {
                QAccessibleInterface* child = face->child(i);
                auto* w = child ? qobject_cast<QWidget*>(child->object()) : nullptr;
                if (!w || child->state().invisible || !w->isVisibleTo(m_dlg.get()))
                    continue;
                if (child->text(QAccessible::Name).isEmpty())
                    nameless << QStringLiteral("%1 (role %2)").arg(w->metaObject()->className()).arg(int(child->role()));
                EXPECT_NE(child->role(), QAccessible::Client) << w->metaObject()->className();
                walk(child);
            }
        };
        walk(QAccessible::queryAccessibleInterface(m_dlg.get()));
        EXPECT_TRUE(nameless.isEmpty()) << m_dlg->m_strSkinName.toStdString() << ": " << nameless.join(", ").toStdString();
    }
}

// A take paused and stopped: the status bar's name follows, and each change is announced once.
TEST_F(AccessibleWindow, ChangesOfTheTakeAreAnnouncedAndTheStatusBarSaysThem)
{
    PulseServer server;
    ASSERT_TRUE(server.IsRunning()) << server.Log().toStdString();
    // Takes go to the music folder of a home of the test's own.
    QTemporaryDir home;
    const ScopedHome scoped(home.path());
    Open(nullptr);
    auto* pulse = dynamic_cast<CPulseCaptureControl*>(m_dlg->m_capture.Control());
    ASSERT_NE(pulse, nullptr);
    pulse->SetShowMessages(false);
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(pulse->StatusView());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->role(), QAccessible::StatusBar);
    const CAnnouncer& announcer = m_dlg->Announcer();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<CAnnouncer*>(&announcer))->role(), QAccessible::Notification);

    ASSERT_EQ(m_dlg->Commands().Record(), "");
    ASSERT_TRUE(WaitUntil([&] { return announcer.LastMessage().startsWith("Recording"); }, 3000));
    EXPECT_TRUE(status->text(QAccessible::Name).startsWith("Recording"));
    const int said = announcer.Count();
    ASSERT_EQ(m_dlg->Commands().Pause(), "");
    ASSERT_TRUE(WaitUntil([&] { return announcer.Count() > said; }, 3000));
    EXPECT_EQ(announcer.LastMessage(), "Paused");
    EXPECT_TRUE(announcer.isVisible());
    // The status bar, as Orca's "speak status bar" and the state key read it, tells the time too.
    EXPECT_TRUE(QRegularExpression("^Paused, 0:0\\d$").match(status->text(QAccessible::Name)).hasMatch())
        << status->text(QAccessible::Name).toStdString();
    QTest::keyClick(m_dlg->focusWidget(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(announcer.LastMessage(), status->text(QAccessible::Name));
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(Element("BUTTON_STOP"))->state().disabled);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Element("BUTTON_PAUSE"))->state().checked);
    ASSERT_EQ(m_dlg->Commands().Stop(), "");
    ASSERT_TRUE(WaitUntil([&] { return announcer.LastMessage() == "Stopped"; }, 3000));
    EXPECT_EQ(announcer.Count(), said + 3); // once each, and the state asked for
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(Element("BUTTON_PAUSE"))->state().checked);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Element("BUTTON_STOP"))->state().disabled);
}

// The window as Orca meets it first, on a skin whose records list Close first and that adds a box
// of its own beside the format box.
TEST(RecorderWindowReading, AFrameThatStartsOnRecordAndSaysWhatDoesNothing)
{
    QTemporaryDir folder;
    const QByteArray list = ",0,0xFFFFFF,0xFFFF00,0,t.bmp,u.bmp,u.bmp,d.bmp,d.bmp,h.bmp,h.bmp";
    const QByteArray ini = "[Screen]\nMain=back.bmp\n[BUTTONINFO]\n1=BUTTON_EXIT,b.bmp,0,0,10,10,,F\n"
                           "2=BUTTON_PLAY,b.bmp,20,0,30,10,,F\n3=BUTTON_PAUSE,b.bmp,40,0,50,10,,F\n"
                           "4=BUTTON_STOP,b.bmp,60,0,70,10,,F\n"
                           "[LABELINFO]\n1=LABEL_HINT,0,250,200,270,Right-click for colours,DejaVu Sans,8,0\n"
                           "[LISTBOXINFO]\n1=LIST_TAKES,10,100,210,200" + list + "\n"
                           "[COMBOBOXINFO]\n1=COMBO_FORMAT,10,20,160,40,drop.bmp,0xFFFFFF,0,0,0,0xFFFFFF,0xFFFF00,0,"
                           "t.bmp,u.bmp,u.bmp,d.bmp,d.bmp,h.bmp,h.bmp\n"
                           "2=COMBO_QUALITY,200,20,300,40,drop.bmp,0xFFFFFF,0,0,0,0xFFFFFF,0xFFFF00,0,"
                           "t.bmp,u.bmp,u.bmp,d.bmp,d.bmp,h.bmp,h.bmp\n";
    ZipBuilder().Add("Skin.ini", ini).Write(folder.filePath("Blue.skn"));
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    CScriptedPlatformUi ui;
    CRecorderDlg dlg(ui, std::make_unique<CRecordingControl>());
    dlg.OnInitDialog();
    QDir::setCurrent(before);
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));

    // A frame named by the program, with nothing more to read before every announcement.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&dlg);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "skinrec");
    EXPECT_EQ(window->text(QAccessible::Description), "");

    const auto* focused = dynamic_cast<const CSkinElement*>(QApplication::focusWidget());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->m_strName, "BUTTON_PLAY");
    // With no take, Pause and Stop do nothing: unavailable to a screen reader, drawn as ever.
    for (const auto& b : dlg.m_arrButtons) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(b.get())->state().disabled,
                  b->m_strName == "BUTTON_PAUSE" || b->m_strName == "BUTTON_STOP")
            << b->m_strName.toStdString();
        EXPECT_TRUE(b->isEnabled());
    }
    // The format box is a Tab stop; the skin's own box, which does nothing, is not.
    ASSERT_EQ(dlg.m_arrCombos.size(), 2u);
    EXPECT_NE(dlg.m_arrCombos[0]->m_pEdit->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(dlg.m_arrCombos[1]->m_pEdit->focusPolicy(), Qt::NoFocus);

    // The takes list says how many it holds, and Tab lands on a row of it.
    CSkinListBox& takes = *dlg.m_arrLists[0];
    EXPECT_EQ(takes.accessibleName(), "Takes, none");
    dlg.AddTake(folder.filePath("first.mp3"));
    EXPECT_EQ(takes.accessibleName(), "Takes, 1 take");
    dlg.AddTake(folder.filePath("second.mp3"));
    EXPECT_EQ(takes.accessibleName(), "Takes, 2 takes");
    dlg.RemoveTake(folder.filePath("second.mp3"));
    EXPECT_EQ(takes.accessibleName(), "Takes, 1 take");
    const QImage unfocused = takes.grab().toImage();
    takes.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(takes.currentItem(), takes.topLevelItem(0));
    EXPECT_NE(takes.grab().toImage(), unfocused); // a ring
}

// How a length is said in the state's sentence.
TEST(RecorderWindowReading, LengthsAreSaidInWords)
{
    const std::pair<qint64, const char*> cases[] = {{0, "0 seconds"},     {1, "1 second"},   {59, "59 seconds"},
                                                    {60, "1 minute"},     {61, "1 minute"},  {45 * 60, "45 minutes"},
                                                    {3600, "1 hour"},     {3660, "1 hour 1 minute"},
                                                    {7800, "2 hours 10 minutes"}};
    for (const auto& [seconds, said] : cases)
        EXPECT_EQ(CStatusView::SpokenDuration(seconds), said) << seconds;
}

} // namespace
