/*
 * Drives the recorder window's device settings and bitrate dialogs with simulated clicks, key
 * presses and list choices, then checks what reaches a recording control that logs its calls. The
 * fixture hands the window that control and a scripted platform UI, and initialises it before a
 * test body runs. Tests act on the dialogs' widgets and read the log through Sent(), which also
 * empties it, so an expectation covers only the calls since the last read or clear. Several tests
 * go on to start a recording, because some choices reach the control only then.
 */
#include "CRecordingControl.h"
#include "CScriptedPlatformUi.h"
#include "QtPrinters.h"
#include "app/CRecorderDlg.h"
#include "dialogs/CTrackbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class SettingsDialogTest : public ::testing::Test {
protected:
    // The speaker list is a parameter so that a derived fixture can start with another one. The
    // device lists have to be set before OnInitDialog, since the combo boxes are expected to be
    // full when a test starts.
    explicit SettingsDialogTest(QStringList speakers = {"Speakers", "HDMI"})
    {
        auto control = std::make_unique<CRecordingControl>();
        control->m_speakers = speakers;
        control->m_audioDevices = {"Built-in Microphone", "USB Headset"};
        control->m_inputPins = {"Microphone", "Line In", "Headset Mic"};
        // The raw pointer is taken before the move below, which leaves the local unique_ptr null.
        m_control = control.get();
        m_dlg = std::make_unique<CRecorderDlg>(m_ui, std::move(control));
        m_dlg->OnInitDialog();
        // Forget what start-up itself logged, so that tests see only what they cause.
        m_ui.m_boxes.clear();
        m_control->m_calls.clear();
    }

    CDeviceSettingsDlg& Settings() { return m_dlg->m_dlgDeviceSettings; }
    // Finds a widget by object name and type; a wrong name or type gives null.
    template <class W> W* Child(const char* name) { return Settings().findChild<W*>(QString::fromLatin1(name)); }

    // Where the thumb is drawn now.
    static QPoint Thumb(CTrackbar* slider)
    {
        // The style works out the handle's rectangle from range and value, so the option is filled
        // from the slider on each call. A point kept from earlier may miss the thumb once a
        // release has changed the maximum from 100 to 12.
        QStyleOptionSlider opt;
        opt.initFrom(slider);
        opt.orientation = slider->orientation();
        opt.minimum = slider->minimum();
        opt.maximum = slider->maximum();
        opt.sliderPosition = slider->sliderPosition();
        opt.sliderValue = slider->value();
        opt.subControls = QStyle::SC_All;
        return slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider).center();
    }

    // Takes the thumb with the given button, moves it to value, as a user drags it, and lets go.
    void ReleaseAt(CTrackbar* slider, int value, Qt::MouseButton button = Qt::LeftButton)
    {
        // Press and release share the point where the thumb stood at first. setValue does the
        // moving in between, so the value at release doesn't hang on pixel geometry; it is still
        // cut to the slider's current range.
        const QPoint at = Thumb(slider);
        QTest::mousePress(slider, button, {}, at);
        slider->setValue(value);
        QTest::mouseRelease(slider, button, {}, at);
    }

    QStringList Sent()
    {
        QStringList out = m_control->Log();
        m_control->m_calls.clear();
        return out;
    }

    // Declared before m_dlg, and so destroyed after it: the window is handed this object.
    CScriptedPlatformUi m_ui;
    // Not owned: the control was moved into the window, and this pointer is good only while m_dlg
    // lives.
    CRecordingControl* m_control = nullptr;
    std::unique_ptr<CRecorderDlg> m_dlg;
};

TEST_F(SettingsDialogTest, ListsAreFilledOnceInTheControlsOrder)
{
    // The settings dialog has not been opened yet, so the lists must come from initialisation.
    EXPECT_EQ(Settings().m_cboSpeaker->count(), 2);
    EXPECT_EQ(Settings().m_cboSpeaker->itemText(1), "HDMI");
    EXPECT_EQ(Settings().m_cboAudioDevice->itemText(0), "Built-in Microphone");
    EXPECT_EQ(Settings().m_cboInputPin->count(), 3);
    for (QComboBox* c : {Settings().m_cboSpeaker, Settings().m_cboAudioDevice, Settings().m_cboInputPin}) {
        EXPECT_EQ(c->currentIndex(), 0);
        EXPECT_TRUE(c->isEditable());
    }
    EXPECT_TRUE(Settings().m_chkMixing->isChecked());
    EXPECT_TRUE(Settings().m_chkShowWave->isChecked());
    EXPECT_EQ(Child<QLineEdit>("edtCaption")->text(), "My WaveForm");
    EXPECT_EQ(Settings().windowTitle(), "Sound devices");

    // Showing twice neither asks again nor loses the choice.
    Settings().m_cboInputPin->setCurrentIndex(2);
    // Clear the log here, so that the empty log below speaks for the two showings alone.
    m_control->m_calls.clear();
    m_dlg->OnSkinButton("BUTTON_EDIT1");
    Settings().hide();
    m_dlg->OnSkinButton("BUTTON_EDIT1");
    EXPECT_TRUE(Settings().isVisible());
    EXPECT_TRUE(Sent().isEmpty());
    EXPECT_EQ(Settings().m_cboInputPin->count(), 3);
    EXPECT_EQ(Settings().m_cboInputPin->currentIndex(), 2);
}

TEST_F(SettingsDialogTest, SlidersSendOnReleaseOnTheirOwnScale)
{
    m_dlg->OnSkinButton("BUTTON_EDIT1");
    m_control->m_calls.clear();
    EXPECT_EQ(Settings().m_sldDivisor->maximum(), 100);
    EXPECT_EQ(Settings().m_sldDivisor->value(), 0);

    // Dragging alone sends nothing.
    const QPoint thumb = Thumb(Settings().m_sldDivisor);
    QTest::mousePress(Settings().m_sldDivisor, Qt::LeftButton, {}, thumb);
    Settings().m_sldDivisor->setValue(60);
    EXPECT_TRUE(Sent().isEmpty());

    QTest::mouseRelease(Settings().m_sldDivisor, Qt::LeftButton, {}, thumb);
    // 60 is cut to the limit of 12, not scaled down to it, which would give 7. The same release
    // narrows the slider from 0–100 to 0–12.
    EXPECT_EQ(Sent(), QStringList{"SetWaveFormDivisor(12)"});
    EXPECT_EQ(Settings().m_nDivisor, 12);
    EXPECT_EQ(Settings().m_sldDivisor->maximum(), 12);

    ReleaseAt(Settings().m_sldDivisor, 5);
    EXPECT_EQ(Sent(), QStringList{"SetWaveFormDivisor(5)"});

    ReleaseAt(Settings().m_sldLeftOffset, 30);
    ReleaseAt(Settings().m_sldRightOffset, 20);
    // With the "down" boxes clear, offsets go out negated, while the stored member keeps the
    // slider's positive 30.
    EXPECT_EQ(Sent(), (QStringList{"SetChannelOffset(0, -30)", "SetChannelOffset(1, -20)"}));
    EXPECT_EQ(Settings().m_nLeftOffset, 30);

    // The box alone sends nothing; the next release takes its sign.
    QTest::mouseClick(Settings().m_chkLeftDown, Qt::LeftButton);
    EXPECT_EQ(Settings().m_bLeftDown, 1);
    EXPECT_TRUE(Sent().isEmpty());
    // The slider already stands at 30, so this also shows that a release sends even when the value
    // has not changed.
    ReleaseAt(Settings().m_sldLeftOffset, 30);
    EXPECT_EQ(Sent(), QStringList{"SetChannelOffset(0, 30)"});

    // Past the first release an offset runs over 0–50.
    ReleaseAt(Settings().m_sldRightOffset, 90);
    // The earlier release at 20 narrowed this slider, so setValue(90) stops at 50, and the clear
    // box makes it -50.
    EXPECT_EQ(Sent(), QStringList{"SetChannelOffset(1, -50)"});
}

TEST_F(SettingsDialogTest, OnlyTheLeftButtonsOwnReleaseAndTheKeyboardSend)
{
    m_dlg->OnSkinButton("BUTTON_EDIT1");
    m_control->m_calls.clear();
    CTrackbar* divisor = Settings().m_sldDivisor;

    // Right and middle clicks and a release with no press before it send nothing and leave the
    // scale as the platform made it.
    ReleaseAt(divisor, 60, Qt::RightButton);
    ReleaseAt(divisor, 60, Qt::MiddleButton);
    QTest::mouseRelease(divisor, Qt::LeftButton, {}, Thumb(divisor));
    EXPECT_TRUE(Sent().isEmpty());
    // The first accepted release would have cut the maximum to 12, so 100 shows that none was
    // taken.
    EXPECT_EQ(divisor->maximum(), 100);

    // A press on another slider released over this one belongs to neither.
    QTest::mousePress(Settings().m_sldLeftOffset, Qt::LeftButton, {}, Thumb(Settings().m_sldLeftOffset));
    QTest::mouseRelease(divisor, Qt::LeftButton, {}, Thumb(divisor));
    EXPECT_TRUE(Sent().isEmpty());

    // A click on the groove is a press and a release of the left button too.
    QTest::mouseClick(divisor, Qt::LeftButton, {}, QPoint(divisor->width() - 2, divisor->height() / 2));
    // Only the number of calls is checked, as how far a groove click moves the thumb is up to the
    // style.
    EXPECT_EQ(Sent().size(), 1);
    EXPECT_EQ(divisor->maximum(), 12);

    // Each move made with the keyboard is sent; a key that moves nothing is not.
    m_control->m_calls.clear();
    divisor->setFocus();
    // Home counts as a move only because the groove click left the value above 0. Four keys then
    // give three calls: to 0, to 1, back to 0, and the last Left finds the slider at its minimum.
    QTest::keyClick(divisor, Qt::Key_Home);
    QTest::keyClick(divisor, Qt::Key_Right);
    QTest::keyClick(divisor, Qt::Key_Left);
    QTest::keyClick(divisor, Qt::Key_Left);
    EXPECT_EQ(Sent(), (QStringList{"SetWaveFormDivisor(0)", "SetWaveFormDivisor(1)", "SetWaveFormDivisor(0)"}));
}

TEST_F(SettingsDialogTest, CheckBoxesStoreAtOnceAndCancelKeepsThem)
{
    m_dlg->OnSkinButton("BUTTON_EDIT1");
    QTest::mouseClick(Settings().m_chkShowWave, Qt::LeftButton);
    QTest::mouseClick(Settings().m_chkMixing, Qt::LeftButton);
    QTest::mouseClick(Settings().m_chkRightDown, Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>("btnCancel"), Qt::LeftButton);
    EXPECT_FALSE(Settings().isVisible());
    // The first two boxes start ticked and the third clear, so one click each gives 0, 0 and 1.
    // Cancel rolls none of them back.
    EXPECT_EQ(Settings().m_bShowWaveForm, 0);
    EXPECT_EQ(Settings().m_bMixWithSpeaker, 0);
    EXPECT_EQ(Settings().m_bRightDown, 1);
    EXPECT_TRUE(Sent().isEmpty());
}

TEST_F(SettingsDialogTest, OkCopiesTheCaptionCancelKeepsTheText)
{
    QLineEdit* caption = Child<QLineEdit>("edtCaption");
    m_dlg->OnSkinButton("BUTTON_EDIT1");
    caption->setText("Mine");
    QTest::mouseClick(Child<QPushButton>("btnCancel"), Qt::LeftButton);
    // Cancel leaves the typed text in the field but not in m_strCaption. Reopening doesn't reload
    // the field from the member, so the next OK can still take "Mine".
    EXPECT_EQ(Settings().m_strCaption, "My WaveForm");
    m_dlg->OnSkinButton("BUTTON_EDIT1");
    EXPECT_EQ(caption->text(), "Mine");
    QTest::mouseClick(Child<QPushButton>("btnOK"), Qt::LeftButton);
    EXPECT_EQ(Settings().m_strCaption, "Mine");
    EXPECT_FALSE(Settings().isVisible());
}

TEST_F(SettingsDialogTest, ColoursGoOutWhenConfirmed)
{
    // The answers are used up in order, one for each click below; nullopt is a cancelled picker.
    m_ui.m_colourAnswers = {RGB(1, 2, 3), std::nullopt, RGB(0, 0, 255), RGB(255, 0, 0)};
    QTest::mouseClick(Child<QPushButton>("btnBackgroundColor"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>("btnBackgroundColor"), Qt::LeftButton); // cancelled
    QTest::mouseClick(Child<QPushButton>("btnLeftChannelColor"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>("btnRightChannelColor"), Qt::LeftButton);

    // The second picker opens with the colour chosen in the first, and cancelling it keeps that
    // colour and sends nothing: four clicks, three calls.
    EXPECT_EQ(m_ui.m_colourInitials, (std::vector<COLORREF>{0xFFFFFF, RGB(1, 2, 3), 0xFFFFFF, 0xFFFFFF}));
    EXPECT_EQ(Sent(), (QStringList{QString("SetWaveFormBackColor(%1)").arg(RGB(1, 2, 3)),
                                   QString("SetChannelColor(0, %1)").arg(RGB(0, 0, 255)),
                                   QString("SetChannelColor(1, %1)").arg(RGB(255, 0, 0))}));
    EXPECT_EQ(Settings().m_crBackground, RGB(1, 2, 3));
}

TEST_F(SettingsDialogTest, ChoicesReachTheNextRecording)
{
    Settings().m_cboSpeaker->setCurrentIndex(1);
    Settings().m_cboAudioDevice->setCurrentIndex(1);
    Settings().m_cboInputPin->setCurrentIndex(2);
    QTest::mouseClick(Settings().m_chkShowWave, Qt::LeftButton);
    // The dialog is never opened here; the choices have to be read from its widgets or members
    // when recording starts.
    m_control->m_calls.clear();
    m_dlg->StartRecording();
    const QStringList calls = Sent();
    EXPECT_TRUE(calls.contains("SpeakerDevice(1)"));
    EXPECT_TRUE(calls.contains("AudioDevice(1)"));
    EXPECT_TRUE(calls.contains("InputPin(2)"));
    // The wave box starts ticked; the click above unticked it, and that is what yields TRUE.
    EXPECT_TRUE(calls.contains("SetWaveFormFloating(TRUE)"));
}

class EmptyDeviceListTest : public SettingsDialogTest {
protected:
    // The empty list is passed explicitly, since the base's default argument would supply two
    // speakers.
    EmptyDeviceListTest() : SettingsDialogTest(QStringList{}) {}
};

TEST_F(EmptyDeviceListTest, EmptyListReadsMinusOne)
{
    EXPECT_EQ(Settings().m_cboSpeaker->count(), 0);
    // Qt gives an empty combo box the index -1, and the recording passes it on unchanged.
    EXPECT_EQ(Settings().m_cboSpeaker->currentIndex(), -1);
    m_dlg->StartRecording();
    EXPECT_TRUE(Sent().contains("SpeakerDevice(-1)"));
}

// Runs the bitrate dialog, acting on it once it is up.
void WithBitrateDialog(CRecorderDlg& dlg, const std::function<void(QComboBox*, QDialog*)>& act)
{
    // The dialog runs its own event loop inside OnSkinButton, so the action is queued first and
    // fires once that loop turns. The captures by reference hold because the call returns only
    // after the dialog closes; act must therefore close it, or the test hangs.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        act(window->findChild<QComboBox*>("cboBitrate"), window);
    });
    dlg.OnSkinButton("BUTTON_EDIT2");
}

TEST_F(SettingsDialogTest, BitrateDialogDefaultOkAndCancel)
{
    QStringList shown;
    WithBitrateDialog(*m_dlg, [&](QComboBox* list, QDialog* window) {
        for (int i = 0; i < list->count(); ++i)
            shown << list->itemText(i);
        EXPECT_EQ(list->currentText(), "112 kbit/s");
        EXPECT_FALSE(list->isEditable());
        QTest::mouseClick(window->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
    });
    EXPECT_EQ(shown.size(), 18);
    EXPECT_EQ(shown.first(), "8 kbit/s");
    EXPECT_EQ(shown.last(), "320 kbit/s");
    // OK stores the position in the list, not the rate: 112 kbit/s is entry 10 of 0–17.
    EXPECT_EQ(m_dlg->m_dlgMp3Format.m_nBitrateIndex, 10);

    WithBitrateDialog(*m_dlg, [](QComboBox* list, QDialog* window) {
        list->setCurrentIndex(17);
        QTest::mouseClick(window->findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
    });
    // Unlike the check boxes of the settings dialog, a choice made here is dropped on Cancel.
    EXPECT_EQ(m_dlg->m_dlgMp3Format.m_nBitrateIndex, 10);

    WithBitrateDialog(*m_dlg, [](QComboBox* list, QDialog* window) {
        EXPECT_EQ(list->count(), 18); // filled afresh, not doubled
        EXPECT_EQ(list->currentIndex(), 10);
        list->setCurrentIndex(0);
        QTest::mouseClick(window->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
    });
    EXPECT_EQ(m_dlg->m_dlgMp3Format.m_nBitrateIndex, 0);
    m_control->m_calls.clear();
    m_dlg->StartRecording();
    // The control is given the rate, not the index: entry 0 is 8 kbit/s.
    EXPECT_TRUE(Sent().contains("Mp3Bitrate(8)"));
}

} // namespace
