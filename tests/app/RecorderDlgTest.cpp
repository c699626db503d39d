/*
 * Drives the recorder's dialog through skin buttons and outside commands, and checks the calls
 * that reach the capture control, the boxes and save dialogs shown, and the takes listed. Most
 * tests replace the control with a recording one and the platform's dialogs with scripted answers,
 * which must be queued before the click that uses them. The start-up tests build skin packages in
 * temporary folders and change the current folder and environment while the dialog initialises,
 * since both decide what it finds. A few use the real capture control, with a sound server of
 * their own or an address where none exists.
 */
#include "CRecordingControl.h"
#include "QtPrinters.h"
#include "ScopedHome.h"
#include "WaitUntil.h"
#include "ZipBuilder.h"
#include "skin/SkinFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include "CScriptedPlatformUi.h"
#include "app/CRecorderDlg.h"
#include "app/CRecorderService.h"
#include "FfmpegDecode.h"
#include "Mp3Decode.h"
#include "PulseServer.h"
#include "capture/takes/CMp3Writer.h"
#include "capture/CPulseCaptureControl.h"
#include "capture/views/CStatusView.h"
#include "capture/takes/CTakeJournal.h"
#include "platform/CQtPlatformUi.h"
#include "platform/TakeFiles.h"

#include <QComboBox>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Reads of the device lists, left out of the compared logs so that an expected sequence holds only
// what configures and runs a take.
const QStringList kDeviceQueries = {
    QStringLiteral("GetSpeakerCount"),     QStringLiteral("GetSpeakerName"),  QStringLiteral("GetAudioDeviceCount"),
    QStringLiteral("GetAudioDeviceName"), QStringLiteral("GetInputPinCount"), QStringLiteral("GetInputPinName")};

// A shown dialog over a recording control, with the log and the boxes emptied after start-up, so a
// test sees only what it causes itself.
class RecorderDlgTest : public ::testing::Test {
protected:
    RecorderDlgTest()
    {
        auto control = std::make_unique<CRecordingControl>();
        control->m_speakers = {QStringLiteral("Speakers"), QStringLiteral("Headphones")};
        control->m_audioDevices = {QStringLiteral("Microphone")};
        control->m_inputPins = {QStringLiteral("Mic"), QStringLiteral("Line In")};
        // Taken before the move, after which the dialog owns the control.
        m_control = control.get();
        m_dlg = std::make_unique<CRecorderDlg>(m_ui, std::move(control));
        m_dlg->OnInitDialog();
        m_dlg->show();
        m_control->m_calls.clear();
        m_ui.m_boxes.clear(); // start-up reports the missing skin package

    }

    // Clicks happen through a button element, as the skin delivers them.
    void Click(const QString& name)
    {
        // Adds a new button for each click and presses it by index. The index has to equal the
        // button's place in m_arrButtons, so it is read from the size before the push: with two
        // buttons present the new one gets 2.
        auto button = std::make_unique<CSkinButton>(m_dlg.get());
        button->m_strName = name;
        button->m_nIndex = int32_t(m_dlg->m_arrButtons.size());
        m_dlg->m_arrButtons.push_back(std::move(button));
        m_dlg->ButtonClicked(m_dlg->m_arrButtons.back()->m_nIndex);
    }

    // The order of the texts matters: the dialog reads the edit fields by position as left, top
    // and the two further values of the waveform's rectangle.
    void AddEdits(const QStringList& texts)
    {
        for (const QString& t : texts) {
            auto edit = std::make_unique<CSkinEdit>(m_dlg.get());
            edit->setText(t);
            m_dlg->m_arrEdits.push_back(std::move(edit));
        }
    }

    QStringList Calls() const { return m_control->LogWithout(kDeviceQueries); }

    // The window's handle differs from run to run, so the expected call is put together from the
    // live dialog.
    QString Host() const { return QStringLiteral("SetWaveFormHost(%1)").arg(int32_t(m_dlg->winId())); }

    // Declared before m_dlg and so destroyed after it: the dialog keeps using this object, which
    // is how answers queued later still reach it.
    CScriptedPlatformUi m_ui;
    CRecordingControl* m_control = nullptr;
    std::unique_ptr<CRecorderDlg> m_dlg;
};

// Fixes the whole order of a default take: speaker, waveform, input, format and file, then
// Start(), and the channel offsets only after it.
TEST_F(RecorderDlgTest, PlayWithDefaultsConfiguresTheControlInOrder)
{
    m_ui.m_saveAnswers.push_back(QStringLiteral("/home/u/take one.mp3"));
    Click(QStringLiteral("BUTTON_PLAY"));

    const QStringList expected = {
        "SpeakerMixing(TRUE)",
        "SpeakerDevice(0)",
        Host(),
        "WaveFormEnabled(TRUE)",
        "SetWaveFormFloating(FALSE)",
        "SetWaveFormRect(19, 63, 548, 228)",
        "ShowWaveForm(1)",
        "SetWaveFormCaption(\"My WaveForm\")",
        "AudioDevice(0)",
        "InputPin(0)",
        "Mp3Bitrate(112)",
        "OutputFormat(2)",
        "OutputFile(\"/home/u/take one.mp3\")",
        "Start()",
        "SetChannelOffset(0, 50)",
        "SetChannelOffset(1, -50)",
    };
    EXPECT_EQ(Calls(), expected);
    // Property writes and method calls go as such.
    EXPECT_EQ(m_control->m_calls.front().kind, DispatchKind::PropertyPut);
    EXPECT_EQ(m_control->m_calls[2].kind, DispatchKind::Method);

    // The filter reaches the platform in its raw form with bars; the suffix comes without a dot.
    ASSERT_EQ(m_ui.m_saveRequests.size(), 1u);
    EXPECT_EQ(m_ui.m_saveRequests[0].filter, "MP3 File(*.mp3)|*.mp3||");
    EXPECT_EQ(m_ui.m_saveRequests[0].defaultSuffix, "mp3");
    EXPECT_TRUE(m_ui.m_boxes.empty());
}

// A cancelled dialog does not stop the take: the sequence goes on to Start() with neither a format
// nor a file put.
TEST_F(RecorderDlgTest, CancelledSaveDialogSkipsOnlyFormatAndFile)
{
    // An empty optional stands for a cancelled dialog.
    m_ui.m_saveAnswers.push_back(std::nullopt);
    Click(QStringLiteral("BUTTON_PLAY"));
    const QStringList calls = Calls();
    EXPECT_FALSE(calls.contains("OutputFormat(2)"));
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const QString& c) { return c.startsWith("OutputFile"); }));
    ASSERT_GE(calls.size(), 3);
    // The bitrate is followed directly by Start(), which shows that nothing was put in the place
    // of the missing format and file.
    EXPECT_EQ(calls.mid(calls.size() - 4),
              (QStringList{"Mp3Bitrate(112)", "Start()", "SetChannelOffset(0, 50)", "SetChannelOffset(1, -50)"}));
}

TEST_F(RecorderDlgTest, AnExistingFileIsReplacedOnlyAfterYes)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath("take.mp3");
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("an earlier take");
    f.close();

    // No: the dialog comes again; cancelled there, no file is set.
    m_ui.m_saveAnswers = {existing, std::nullopt};
    // No leads back to the save dialog rather than ending the sequence, hence two save requests
    // for one question; the second dialog is then cancelled.
    m_ui.m_yesNoAnswers = {IDNO};
    Click(QStringLiteral("BUTTON_PLAY"));
    ASSERT_EQ(m_ui.m_boxes.size(), 1u);
    EXPECT_EQ(m_ui.m_boxes[0].text, "take.mp3 already exists.\nDo you want to replace it?");
    EXPECT_EQ(m_ui.m_boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(m_ui.m_saveRequests.size(), 2u);
    const QStringList calls = Calls();
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const QString& c) { return c.startsWith("OutputFile"); }));

    // Yes: that file it is.
    m_control->m_calls.clear();
    // One answer is enough this time, since Yes accepts the name without opening the dialog again.
    m_ui.m_saveAnswers = {existing};
    m_ui.m_yesNoAnswers = {IDYES};
    Click(QStringLiteral("BUTTON_PLAY"));
    EXPECT_TRUE(Calls().contains(QStringLiteral("OutputFile(\"%1\")").arg(existing)));
    // A new name asks nothing.
    m_ui.m_boxes.clear();
    m_ui.m_saveAnswers = {dir.filePath("new.mp3")};
    Click(QStringLiteral("BUTTON_PLAY"));
    EXPECT_TRUE(m_ui.m_boxes.empty());
}

// A file that a writer holds open is refused at two levels: by the save dialog's loop, which asks
// again, and by CMp3Writer::Open itself.
TEST_F(RecorderDlgTest, TheFileOfARunningTakeCannotBeChosen)
{
    QTemporaryDir dir;
    const QString busy = dir.filePath("busy.mp3");
    CMp3Writer take;
    QString error;
    ASSERT_TRUE(take.Open(busy, 128, &error)) << error.toStdString();
    ASSERT_TRUE(CTakeFile::IsBeingRecorded(busy));

    m_ui.m_saveAnswers = {busy, std::nullopt};
    // Yes is ready twice, yet a single box appears and it carries the refusal: a running take is
    // not offered for replacement, so no answer can lead to it.
    m_ui.m_yesNoAnswers = {IDYES, IDYES};
    Click(QStringLiteral("BUTTON_PLAY"));
    ASSERT_EQ(m_ui.m_boxes.size(), 1u);
    EXPECT_EQ(m_ui.m_boxes[0].text, CTakeFile::BeingRecordedMessage(busy));
    EXPECT_EQ(m_ui.m_saveRequests.size(), 2u);
    // And a second writer is refused whatever asks for it, leaving the file as it is.
    const int16_t silence[2 * 4410] = {};
    // The length is given in frames, not samples: 4410 frames of two channels are the 8820 values
    // of the array, a tenth of a second.
    ASSERT_TRUE(take.Write(silence, 4410, &error));
    ASSERT_TRUE(take.Finish(&error));
    const qint64 size = QFileInfo(busy).size();
    // The first writer still holds x.mp3 when the second tries, so the refusal depends on the open
    // take and not merely on the file being there.
    CMp3Writer first, second;
    ASSERT_TRUE(first.Open(dir.filePath("x.mp3"), 128, &error));
    EXPECT_FALSE(second.Open(dir.filePath("x.mp3"), 128, &error));
    EXPECT_EQ(error, CTakeFile::BeingRecordedMessage(dir.filePath("x.mp3")));
    // Finish() ends the claim on the file; its size shows that the refused attempts with the other
    // file left it alone.
    EXPECT_FALSE(CTakeFile::IsBeingRecorded(busy));
    EXPECT_EQ(QFileInfo(busy).size(), size);
}

// While the save dialog is open, commands from outside that would start a take are refused with
// a reason, and taken again once it has closed; Stop and Pause are taken all along. A rejected
// command comes back as its reason.
TEST_F(RecorderDlgTest, CommandsFromOutsideWaitForNoDialog)
{
    CRecorderService service(m_dlg->Commands());
    const QStringList commands{"Record", "Toggle", "Pause", "Stop"};
    QStringList during;
    // Runs while the scripted save dialog counts as open, which is the only moment when the
    // refusals can be seen.
    m_ui.m_duringSave = [&] {
        for (const QString& command : commands)
            during << service.Refusal(command);
    };
    m_dlg->StartRecording();
    const QString open = "The recorder has a dialog open: close it, then try again.";
    // The replies stand in the order of the commands: Record and Toggle could start a take and get
    // the reason, Pause and Stop get an empty text.
    EXPECT_EQ(during, (QStringList{open, open, "", ""}));
    for (const QString& command : commands)
        EXPECT_EQ(service.Refusal(command), "") << command.toStdString();
    // Makes the control reject Start, to show that its reason comes back as the result of
    // Record().
    m_control->m_rejections[QStringLiteral("Start")] = QStringLiteral("No sound input is available.");
    EXPECT_EQ(m_dlg->Commands().Record(), "No sound input is available.");
    m_control->m_rejections.clear();
}

TEST_F(RecorderDlgTest, ACommandFromOutsideRecordsWithoutADialogUnderTheDefaultName)
{
    QTemporaryDir home;
    {
        // The home folder is replaced only while the command runs; the checks below need nothing
        // but the log and the list of takes.
        const ScopedHome scoped(home.path());
        m_dlg->Commands().Record();
    }

    EXPECT_TRUE(m_ui.m_saveRequests.empty());
    const QStringList calls = Calls();
    // value(0) gives an empty string if no file was put, so the next check fails with a message
    // instead of reading past the end.
    const QString file = calls.filter(QStringLiteral("OutputFile(")).value(0);
    EXPECT_TRUE(file.startsWith(QStringLiteral("OutputFile(\"%1/Music/Recording ").arg(home.path()))) << file.toStdString();
    // The same sequence as the button's, the file put before Start.
    EXPECT_LT(calls.indexOf(QStringLiteral("OutputFormat(2)")), calls.indexOf(QStringLiteral("Start()")));
    // The take is listed under the same path that the control was given.
    ASSERT_EQ(m_dlg->m_strTakes.size(), 1);
    EXPECT_TRUE(file.contains(m_dlg->m_strTakes[0]));
}

TEST_F(RecorderDlgTest, ConvertRunsExactlyThePlaySequence)
{
    // Two answers, one for each click; with the same name in both, the two logs can be compared
    // whole.
    m_ui.m_saveAnswers = {QStringLiteral("/tmp/a.mp3"), QStringLiteral("/tmp/a.mp3")};
    Click(QStringLiteral("BUTTON_PLAY"));
    const QStringList play = Calls();
    m_control->m_calls.clear();
    Click(QStringLiteral("BUTTON_CONVERT"));
    EXPECT_EQ(Calls(), play);
}

TEST_F(RecorderDlgTest, FloatingWaveformTakesItsRectangleFromTheEditFields)
{
    // With this at 0 the waveform floats in a window of its own: the host becomes 0 and the
    // rectangle comes from the user's values instead of the skin's place.
    m_dlg->m_dlgDeviceSettings.m_bShowWaveForm = 0;

    // Without edit fields the stored strings are used, read as atoi reads them.
    m_dlg->m_strWaveRect = {QStringLiteral("  12"), QStringLiteral("-20px"), QStringLiteral("abc"),
                            QStringLiteral("+300")};
    Click(QStringLiteral("BUTTON_PLAY"));
    QStringList calls = Calls();
    // Skips the two speaker calls. Read as atoi does, "  12" gives 12, "-20px" gives -20, "abc"
    // gives 0 and "+300" gives 300.
    EXPECT_EQ(calls.mid(2, 5), (QStringList{"SetWaveFormHost(0)", "WaveFormEnabled(TRUE)", "SetWaveFormFloating(TRUE)",
                                            "SetWaveFormRect(12, -20, 0, 300)", "ShowWaveForm(1)"}));

    // With edit fields, the first four are read back; a fifth is ignored.
    m_control->m_calls.clear();
    AddEdits({"10", "20", "abc", "300", "999"});
    Click(QStringLiteral("BUTTON_PLAY"));
    EXPECT_TRUE(Calls().contains("SetWaveFormRect(10, 20, 0, 300)"));
    // The text stays as typed and turns into 0 only in the call, so a field shown again still
    // holds the user's words.
    EXPECT_EQ(m_dlg->m_strWaveRect[2], "abc");
}

// Two fields replace the first two strings; the other two keep their defaults of 300, giving (7,
// 8, 300, 300).
TEST_F(RecorderDlgTest, FewerThanFourEditFieldsKeepTheRemainingStrings)
{
    m_dlg->m_dlgDeviceSettings.m_bShowWaveForm = 0;
    AddEdits({"7", "8"});
    Click(QStringLiteral("BUTTON_PLAY"));
    EXPECT_TRUE(Calls().contains("SetWaveFormRect(7, 8, 300, 300)"));
}

TEST_F(RecorderDlgTest, BitratePositionsMapToKbps)
{
    // Positions 0 to 17 are valid. An empty string marks the ones just outside, -1 and 18, which
    // must make no call at all rather than fall back to a nearby rate.
    const std::vector<std::pair<int, QString>> cases = {
        {0, "Mp3Bitrate(8)"},     {7, "Mp3Bitrate(64)"},    {8, "Mp3Bitrate(80)"}, {12, "Mp3Bitrate(144)"},
        {16, "Mp3Bitrate(256)"}, {17, "Mp3Bitrate(320)"}, {-1, QString()},       {18, QString()},
    };
    for (const auto& [position, expected] : cases) {
        m_control->m_calls.clear();
        m_dlg->m_dlgMp3Format.m_nBitrateIndex = position;
        m_dlg->ApplyMp3Bitrate();
        // Compares the unfiltered log, so a valid position makes this one call and nothing else.
        EXPECT_EQ(m_control->Log(), expected.isEmpty() ? QStringList() : QStringList{expected}) << position;
    }
}

// A name in another case, with a trailing space, empty or without a command has no effect: no
// call, no box, no save dialog, and the window stays open.
TEST_F(RecorderDlgTest, NamesAreComparedExactly)
{
    for (const char* name : {"button_play", "BUTTON_PLAY ", "", "BUTTON_ADD", "BUTTON_BROWSE", "BUTTON_BROWSEVIDEO1",
                             "BUTTON_DELALL", "BUTTON_BROWSE1", "BUTTON_BROWSE2", "SLIDER_PROGRESS"})
        Click(QString::fromLatin1(name));
    EXPECT_TRUE(m_control->m_calls.empty());
    EXPECT_TRUE(m_ui.m_boxes.empty());
    EXPECT_TRUE(m_ui.m_saveRequests.empty());
    EXPECT_TRUE(m_dlg->isVisible());
}

// These buttons show their text and leave the capture control alone.
TEST_F(RecorderDlgTest, MessageCommandsShowTheirTexts)
{
    // DEL without a list or edit field only shows its message.
    for (const char* name : {"BUTTON_UP", "BUTTON_DOWN", "BUTTON_EDIT", "BUTTON_DEL"})
        Click(QString::fromLatin1(name));
    ASSERT_EQ(m_ui.m_boxes.size(), 4u);
    EXPECT_EQ(m_ui.m_boxes[0].text, "Up Button Pressed");
    EXPECT_EQ(m_ui.m_boxes[1].text, "Down Button Pressed");
    EXPECT_EQ(m_ui.m_boxes[2].text, "Edit Button Pressed");
    EXPECT_EQ(m_ui.m_boxes[3].text, "del");
    for (const auto& box : m_ui.m_boxes)
        EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_TRUE(m_control->m_calls.empty());
}

TEST_F(RecorderDlgTest, PauseStopAndExit)
{
    Click(QStringLiteral("BUTTON_PAUSE"));
    Click(QStringLiteral("BUTTON_STOP"));
    // Uses the full log, so neither button may query the devices on its way.
    EXPECT_EQ(m_control->Log(), (QStringList{"Pause()", "Stop()"}));
    EXPECT_TRUE(m_dlg->isVisible());

    Click(QStringLiteral("BUTTON_EXIT"));
    EXPECT_FALSE(m_dlg->isVisible());
    // Exit closes the dialog with the result of an accepted one, IDOK.
    EXPECT_EQ(m_dlg->result(), IDOK);
}

TEST_F(RecorderDlgTest, CloseEndsTheWindowAndMinimizeMinimizes)
{
    Click(QStringLiteral("BUTTON_MINIMIZE"));
    EXPECT_TRUE(m_dlg->windowState() & Qt::WindowMinimized);
    Click(QStringLiteral("BUTTON_CLOSE"));
    EXPECT_FALSE(m_dlg->isVisible());
}

// A rejection stops the sequence where it happens. The rejected Start() is itself logged, so it is
// the last entry, and the channel offsets that normally follow are absent.
TEST_F(RecorderDlgTest, RejectedStartIsShownAndEndsTheSequence)
{
    m_control->m_rejections[QStringLiteral("Start")] = QStringLiteral("Choose a file to record into");
    Click(QStringLiteral("BUTTON_PLAY"));

    ASSERT_EQ(m_ui.m_boxes.size(), 1u);
    EXPECT_EQ(m_ui.m_boxes[0].text, "Choose a file to record into");
    EXPECT_EQ(m_ui.m_boxes[0].caption, "skinrec");
    EXPECT_EQ(Calls().last(), "Start()");

    // The window goes on working.
    m_control->m_rejections.clear();
    m_control->m_calls.clear();
    Click(QStringLiteral("BUTTON_STOP"));
    EXPECT_EQ(m_control->Log(), QStringList{"Stop()"});
    EXPECT_TRUE(m_dlg->isVisible());
}

TEST_F(RecorderDlgTest, SettingsDialogIsHiddenUntilEdit1)
{
    EXPECT_FALSE(m_dlg->m_dlgDeviceSettings.isVisible());
    // The two speakers set by the fixture: the hidden settings dialog is filled during start-up,
    // which is why showing it later needs no query.
    EXPECT_EQ(m_dlg->m_dlgDeviceSettings.m_cboSpeaker->count(), 2);
    Click(QStringLiteral("BUTTON_EDIT1"));
    EXPECT_TRUE(m_dlg->m_dlgDeviceSettings.isVisible());
    EXPECT_TRUE(m_control->m_calls.empty()); // showing does not ask the control again
}

TEST_F(RecorderDlgTest, MissingControlRejectsWithAReadableMessage)
{
    CScriptedPlatformUi ui;
    CRecorderDlg dlg(ui, nullptr);
    // Leaves the dialog without a control but with the name of the one it wanted; the message
    // shown for the button has to contain that name.
    dlg.m_capture.SetControl(nullptr, QStringLiteral("{none}"));
    auto button = std::make_unique<CSkinButton>(&dlg);
    button->m_strName = QStringLiteral("BUTTON_STOP");
    dlg.m_arrButtons.push_back(std::move(button));
    dlg.ButtonClicked(0);
    ASSERT_EQ(ui.m_boxes.size(), 1u);
    EXPECT_TRUE(ui.m_boxes[0].text.contains("{none}"));
}

// The list holds pairs of name and patterns separated by bars and ends with two bars.
// "Sound|*.mp3;*.wav" becomes "Sound (*.mp3 *.wav)", while a name that already carries its pattern
// in brackets is not given it twice.
TEST(FileFilter, ConvertsTheFilterListToQtNames)
{
    EXPECT_EQ(ConvertFileFilter("MP3 File(*.mp3)|*.mp3||"), QStringList{"MP3 File(*.mp3)"});
    EXPECT_EQ(ConvertFileFilter("Sound|*.mp3;*.wav|All|*.*||"), (QStringList{"Sound (*.mp3 *.wav)", "All (*.*)"}));
}

} // namespace

namespace {

TEST(RecorderStartUp, UnpacksBlueSknAndLeavesNoWorkFolder)
{
    QTemporaryDir packages;
    QTemporaryDir tmp;
    // The one button's name exists in no other package, so finding it in the dialog proves which
    // package was read.
    ZipBuilder()
        .Add("Skin.ini", "[Screen]\nMain=back.bmp\n[BUTTONINFO]\n1=FROM_BLUE_SKN,b.bmp,0,0,10,10,,F\n")
        .Add("back.bmp", "x")
        .Write(packages.filePath("Blue.skn"));
    const QString before = QDir::currentPath();
    QDir::setCurrent(packages.path());
    // Qt takes the temporary folder from TMPDIR, so the folder used for unpacking appears inside
    // tmp and can be looked for there.
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));

    CScriptedPlatformUi ui;
    CRecorderDlg dlg(ui, std::make_unique<CRecordingControl>());
    dlg.OnInitDialog();

    // Put back before the first ASSERT, which would leave the function and pass the changed
    // environment on to later tests.
    qunsetenv("TMPDIR");
    QDir::setCurrent(before);

    // The window is built from the package of the current folder.
    ASSERT_EQ(dlg.m_arrButtons.size(), 1u);
    EXPECT_EQ(dlg.m_arrButtons[0]->m_strName, "FROM_BLUE_SKN");
    // The program's icon stands for the window in the taskbar and when minimised.
    EXPECT_FALSE(dlg.windowIcon().isNull());
    EXPECT_TRUE(ui.m_boxes.empty());
    EXPECT_EQ(dlg.m_strPackageFolder, packages.path());
    // The variable still names the work folder after start-up, although the folder itself is
    // already gone, as the empty tmp shows.
    EXPECT_TRUE(g_strSkinFolder.startsWith(tmp.path() + "/skinrec-skin-"));
    EXPECT_TRUE(g_strSkinFolder.endsWith('/'));
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(QDir(packages.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Blue.skn"});
}

TEST(RecorderStartUp, EditFieldsOfTheSkinCarryTheWaveformRectangle)
{
    QTemporaryDir packages;
    QByteArray ini = "[Screen]\nMain=back.bmp\n[EDITBOXINFO]\n";
    // Five fields, one more than the rectangle needs, so that the last shows what happens to a
    // field without a value.
    for (int i = 1; i <= 5; ++i)
        ini += QByteArray::number(i) + "=EDIT" + QByteArray::number(i) + ",0,0,50,20,0xFFFFFF,0,0,TRUE\n";
    ZipBuilder().Add("Skin.ini", ini).Write(packages.filePath("Blue.skn"));
    ZipBuilder().Add("Skin.ini", ini).Write(packages.filePath("Orange.zip")); // the first of the right-click menu
    const QString before = QDir::currentPath();
    QDir::setCurrent(packages.path());
    CScriptedPlatformUi ui;
    auto control = std::make_unique<CRecordingControl>();
    CRecordingControl* log = control.get();
    CRecorderDlg dlg(ui, std::move(control));
    dlg.OnInitDialog();
    QDir::setCurrent(before);

    QStringList texts;
    for (const auto& e : dlg.m_arrEdits)
        texts << e->text();
    // The first four fields show the stored rectangle 0, 0, 300, 300; the fifth has no part in it
    // and stays empty.
    EXPECT_EQ(texts, (QStringList{"0", "0", "300", "300", ""}));

    dlg.m_dlgDeviceSettings.m_bShowWaveForm = 0;
    const char* typed[] = {"10", "20", "abc", "300"};
    for (int i = 0; i < 4; ++i)
        dlg.m_arrEdits[size_t(i)]->setText(QString::fromLatin1(typed[i]));
    log->m_calls.clear();
    dlg.StartRecording();
    EXPECT_TRUE(log->Log().contains("SetWaveFormRect(10, 20, 0, 300)"));

    // What was typed stays through a switch of skins, in the new skin's fields.
    dlg.m_arrEdits[0]->setText("15");
    dlg.m_strPackageFolder = packages.path();
    dlg.OnChangeSkin(CSkinDialog::kFirstSkinCommand);
    texts.clear();
    for (const auto& e : dlg.m_arrEdits)
        texts << e->text();
    // "abc" comes through as text and not as the 0 it was sent as.
    EXPECT_EQ(texts, (QStringList{"15", "20", "abc", "300", ""}));
    log->m_calls.clear();
    dlg.StartRecording();
    EXPECT_TRUE(log->Log().contains("SetWaveFormRect(15, 20, 0, 300)"));
}

// A take that a killed recorder left is mended at start-up, off the window's thread while the
// status says so, then listed and said in the status; a take that another recorder is writing is
// not touched; a take that cannot be mended is said in the status.
TEST(RecorderStartUp, UnfinishedTakesAreRecoveredAndListed)
{
    // Notes left by earlier tests would be mended and listed too, and would spoil the exact counts
    // below.
    QDir(CTakeJournal::Folder()).removeRecursively();
    QTemporaryDir folder;
    ZipBuilder()
        .Add("Skin.ini", "[Screen]\nMain=back.bmp\n[LISTBOXINFO]\n1=LIST_TAKES,10,100,210,300,0,0xFFFFFF,0xFFFF00,0,"
                         "t.bmp,u.bmp,u.bmp,d.bmp,d.bmp,h.bmp,h.bmp\n")
        .Write(folder.filePath("Blue.skn"));
    // One second of stereo at 44100 frames. Dividing i by 2 gives both channels the same value,
    // and a step of 0.0627 radians per frame makes a tone of about 440 Hz.
    std::vector<int16_t> sound(44100 * 2);
    for (size_t i = 0; i < sound.size(); ++i)
        sound[i] = int16_t(8000 * std::sin(double(i / 2) * 0.0627));
    const QString killed = folder.filePath("killed.mp3"), running = folder.filePath("running.mp3");
    {
        auto writer = std::make_unique<CMp3Writer>();
        QString error;
        ASSERT_TRUE(writer->Open(killed, 128, &error));
        // Ten blocks of 4410 frames, a tenth of a second each, written at about the pace of a live
        // recording.
        for (size_t at = 0; at < 44100; at += 4410) {
            ASSERT_TRUE(writer->Write(sound.data() + at * 2, 4410, &error));
            QTest::qWait(100);
        }
    } // dropped unfinished, as by a kill
    // Stays open through the whole start-up below, which is what marks its file as a take in
    // progress.
    CMp3Writer other;
    QString error;
    ASSERT_TRUE(other.Open(running, 128, &error));
    ASSERT_TRUE(other.Write(sound.data(), 44100, &error));
    // This handle is opened before the recovery and read again after it, so a change to the file's
    // contents in between would show.
    QFile runningFile(running);
    ASSERT_TRUE(runningFile.open(QIODevice::ReadOnly));
    const QByteArray runningBytes = runningFile.readAll();

    // No server answers at this address, so the real capture control starts up without sound
    // hardware or a server of the user's.
    qputenv("PULSE_SERVER", "unix:/nonexistent/skinrec-test-no-server");
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(folder.path());
    CScriptedPlatformUi ui;
    // Given no control, the dialog creates its own, which the cast below expects to be a
    // CPulseCaptureControl with a status view.
    CRecorderDlg dlg(ui);
    dlg.OnInitDialog();
    QDir::setCurrent(cwd);
    qunsetenv("PULSE_SERVER");
    auto* pulse = dynamic_cast<CPulseCaptureControl*>(dlg.m_capture.Control());
    ASSERT_TRUE(pulse && pulse->StatusView());
    // Read before the test waits for anything, while the mending is still going on; its result
    // arrives later, hence the wait that follows.
    EXPECT_EQ(pulse->StatusView()->Notice(), "Mending unfinished takes…");
    ASSERT_TRUE(WaitUntil([&] { return !dlg.m_strTakes.isEmpty(); }, 10000));

    EXPECT_EQ(dlg.m_strTakes, QStringList{killed});
    ASSERT_EQ(dlg.m_arrLists.size(), 1u);
    ASSERT_EQ(dlg.m_arrLists[0]->topLevelItemCount(), 1);
    EXPECT_EQ(dlg.m_arrLists[0]->topLevelItem(0)->toolTip(1), killed);
    // The length is cut to whole seconds: the take is checked below to hold more than half a
    // second and still reads 0:00.
    EXPECT_EQ(pulse->StatusView()->Notice(), "Recovered killed.mp3 (0:00), left unfinished");
    const DecodedMp3 mp3 = DecodeMp3(killed);
    ASSERT_TRUE(mp3.ok && mp3.hasLameTag);
    // The number of frames in the header has to equal the frames really found, so the header was
    // completed to match what the killed take had written.
    EXPECT_EQ(mp3.headerFrames, int64_t(mp3.frameBitrates.size()));
    EXPECT_GT(mp3.Seconds(), 0.5);
    runningFile.seek(0);
    // The size is looked up by path and the bytes are read through the old handle, so both
    // replacing the file and writing into it would be noticed.
    EXPECT_EQ(QFile(running).size(), runningBytes.size());
    EXPECT_EQ(runningFile.readAll(), runningBytes);
    // The untouched take can still be finished by its own writer. This also takes its note out of
    // the journal, which the count at the end relies on.
    ASSERT_TRUE(other.Finish(&error));

    // A take whose length header is gone cannot be mended: the next start says so, and its note
    // stays for another try.
    const QString broken = folder.filePath("broken.mp3");
    {
        auto writer = std::make_unique<CMp3Writer>();
        ASSERT_TRUE(writer->Open(broken, 128, &error));
        ASSERT_TRUE(writer->Write(sound.data(), 44100, &error));
    }
    QFile brokenFile(broken);
    ASSERT_TRUE(brokenFile.open(QIODevice::ReadWrite));
    const QByteArray id3 = brokenFile.read(10);
    // An ID3v2 tag has a 10-byte header whose last four bytes give the size with 7 bits each.
    // Sizes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the first frame after the tag would begin at
    // byte 267.
    brokenFile.seek(10 + ((id3[6] & 0x7F) << 21 | (id3[7] & 0x7F) << 14 | (id3[8] & 0x7F) << 7 | (id3[9] & 0x7F)));
    // Wipes the four header bytes of that first frame, the one that carries the take's length.
    brokenFile.write(QByteArray(4, '\0'));
    brokenFile.close();
    CRecorderDlg again(ui);
    QDir::setCurrent(folder.path());
    qputenv("PULSE_SERVER", "unix:/nonexistent/skinrec-test-no-server");
    again.OnInitDialog();
    QDir::setCurrent(cwd);
    qunsetenv("PULSE_SERVER");
    auto* status = dynamic_cast<CPulseCaptureControl*>(again.m_capture.Control())->StatusView();
    ASSERT_TRUE(WaitUntil([&] { return status->Notice().startsWith("Cannot recover"); }, 10000)) << status->Notice().toStdString();
    EXPECT_EQ(status->Notice(), "Cannot recover '" + broken + "': It does not start with an MP3 take's length header.");
    // Exactly one note is left, the broken take's: the recovered and the finished take have none
    // any more.
    EXPECT_EQ(CTakeJournal::List().size(), 1u);
    EXPECT_TRUE(again.m_strTakes.isEmpty());
}

// Choosing FLAC in the format box: the save dialog offers FLAC files, the take is a FLAC file
// with both sources in it, and the choice holds for the next run.
TEST(RecorderTakes, ChoosingFlacInTheFormatBoxRecordsAFlacFile)
{
    QTemporaryDir folder;
    // Holds the remembered format as well, so it has to last until the second dialog at the end
    // has read it.
    const ScopedHome home(folder.filePath("home"));
    PulseServer server;
    ASSERT_TRUE(server.IsRunning()) << server.Log().toStdString();
    ZipBuilder()
        .Add("Skin.ini", "[Screen]\nMain=back.bmp\n[COMBOBOXINFO]\n1=COMBO_FORMAT,10,20,160,40,drop.bmp,0xFFFFFF,0,0,0,"
                         "0xFFFFFF,0xFFFF00,0,t.bmp,u.bmp,u.bmp,d.bmp,d.bmp,h.bmp,h.bmp\n")
        .Write(folder.filePath("Blue.skn"));
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(folder.path());
    CScriptedPlatformUi ui;
    auto dlg = std::make_unique<CRecorderDlg>(ui);
    dlg->OnInitDialog();
    QDir::setCurrent(cwd);
    auto* pulse = dynamic_cast<CPulseCaptureControl*>(dlg->m_capture.Control());
    ASSERT_TRUE(pulse);
    pulse->SetShowMessages(false);

    // Picks the format as a user would, through the box; the filter and suffix of the save dialog
    // must follow from it.
    dlg->m_arrCombos[0]->SelectItemText("FLAC");
    const QString take = folder.filePath("take.flac");
    ui.m_saveAnswers.push_back(take);
    dlg->OnSkinButton("BUTTON_PLAY");
    ASSERT_EQ(ui.m_saveRequests.size(), 1u);
    EXPECT_EQ(ui.m_saveRequests[0].filter, "FLAC audio (lossless)(*.flac)|*.flac||");
    EXPECT_EQ(ui.m_saveRequests[0].defaultSuffix, "flac");
    // Recording runs in real time. The check below asks for just over one second of the two and a
    // half, which leaves room for a slow start.
    QTest::qWait(2500);
    dlg->OnSkinButton("BUTTON_STOP");
    const DecodedAudio flac = DecodeWithFfmpeg(take);
    ASSERT_TRUE(flac.ok);
    EXPECT_EQ(flac.codec, "flac");
    EXPECT_GT(flac.Seconds(), 1.0);
    EXPECT_EQ(flac.title, "take");
    const size_t half = flac.left.size() / 2;
    // Tones of 440 Hz and 1000 Hz must both be found in the left channel, which needs both sources
    // mixed into it rather than one in each channel.
    EXPECT_GT(ToneLevel(flac.left, flac.rate, 440, half), 0.05);
    EXPECT_GT(ToneLevel(flac.left, flac.rate, 1000, half), 0.05);

    // The next run starts with FLAC.
    dlg.reset();
    QDir::setCurrent(folder.path());
    CRecorderDlg again(ui);
    again.OnInitDialog();
    QDir::setCurrent(cwd);
    // The text of the box and the format used for the next take are checked apart, since either
    // could be restored without the other.
    EXPECT_EQ(again.m_arrCombos[0]->m_pEdit->text(), "FLAC");
    EXPECT_EQ(again.m_format, TakeFormat::Flac);
}

// A command from outside that cannot be carried out (the remembered take folder cannot be
// written, not even by root) is said in the status view, never in a box that would hold back
// the commands after it; the first to follow is carried out.
TEST(RecorderTakes, ACommandFromOutsideThatFailsIsSaidInTheStatusNotInABox)
{
    QTemporaryDir folder;
    const ScopedHome home(folder.filePath("home"));
    PulseServer server;
    ASSERT_TRUE(server.IsRunning()) << server.Log().toStdString();
    ZipBuilder().Add("Skin.ini", "[Screen]\nMain=back.bmp\n").Write(folder.filePath("Blue.skn"));
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(folder.path());
    CScriptedPlatformUi ui;
    CRecorderDlg dlg(ui);
    dlg.OnInitDialog();
    QDir::setCurrent(cwd);
    auto* pulse = dynamic_cast<CPulseCaptureControl*>(dlg.m_capture.Control());
    ASSERT_TRUE(pulse);
    CRecorderService service(dlg.Commands());
    // Drops what start-up may have shown, so a box found later comes from a command.
    ui.m_boxes.clear();

    // /sys is a kernel file system in which no ordinary file can be created, so opening the take
    // fails for any user.
    TakeFiles::RememberFolder("/sys");
    service.Run("Record");
    // The text after << is evaluated only if the check fails, that is, when there is a box for
    // front() to read.
    EXPECT_TRUE(ui.m_boxes.empty()) << ui.m_boxes.front().text.toStdString();
    const QString said = pulse->StatusView()->Error();
    EXPECT_TRUE(said.startsWith("Cannot write '/sys/Recording ")) << said.toStdString();
    EXPECT_EQ(dlg.Commands().TakeState(), CRecorderCommands::Take::Stopped);

    TakeFiles::RememberFolder(folder.path());
    EXPECT_EQ(service.Refusal("Record"), "");
    service.Run("Record");
    EXPECT_EQ(dlg.Commands().TakeState(), CRecorderCommands::Take::Recording);
    // A take that starts clears the earlier error from the status view.
    EXPECT_EQ(pulse->StatusView()->Error(), "");
    service.Run("Stop");
    EXPECT_TRUE(ui.m_boxes.empty());
}

// A home of its own: the user's data folder and the system's data folders are temporary
// folders, and the current folder is another.
class SkinHome {
public:
    // Creates the three folders and points the environment at them. Both variables are saved
    // first, because the destructor has to put them back.
    SkinHome()
        : m_before(QDir::currentPath()), m_saved{qgetenv("XDG_DATA_HOME"), qgetenv("XDG_DATA_DIRS")}
    {
        QDir().mkpath(User());
        QDir().mkpath(System());
        QDir().mkpath(Cwd());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_root.filePath("home/.local/share")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_root.filePath("usr/share")));
        QDir::setCurrent(Cwd());
    }
    // The current folder is restored before the members are destroyed, so the process is no longer
    // inside the temporary tree when m_root removes it.
    ~SkinHome()
    {
        QDir::setCurrent(m_before);
        const char* names[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS"};
        for (int i = 0; i < 2; ++i) {
            // qgetenv gives a null array for a variable that was not set and an empty one for a
            // variable set to nothing; the first has to be unset again, not set to an empty text.
            if (m_saved[i].isNull())
                qunsetenv(names[i]);
            else
                qputenv(names[i], m_saved[i]);
        }
    }
    QString User() const { return m_root.filePath("home/.local/share/skinrec/skins"); }
    QString System() const { return m_root.filePath("usr/share/skinrec/skins"); }
    QString Cwd() const { return m_root.filePath("cwd"); }
    // Writes a Blue.skn whose only button bears the given name, so the button found in the dialog
    // tells which folder the package came from.
    static void Package(const QString& folder, const char* button)
    {
        ZipBuilder()
            .Add("Skin.ini", QByteArray("[Screen]\nMain=back.bmp\n[BUTTONINFO]\n1=") + button + ",b.bmp,0,0,10,10,,F\n")
            .Write(folder + "/Blue.skn");
    }

private:
    QTemporaryDir m_root;
    QString m_before;
    QByteArray m_saved[2];
};

TEST(RecorderStartUp, MissingPackageIsReportedWithTheFoldersSearched)
{
    SkinHome home;
    CScriptedPlatformUi ui;
    CRecorderDlg dlg(ui, std::make_unique<CRecordingControl>());
    // Start-up succeeds even without a skin: the missing package is reported in one box and the
    // dialog goes on.
    EXPECT_TRUE(dlg.OnInitDialog());
    ASSERT_EQ(ui.m_boxes.size(), 1u);
    const QString text = ui.m_boxes[0].text;
    EXPECT_TRUE(text.startsWith("Open failed\n")) << text.toStdString();
    // A folder has to be followed by a line end or close the text, so a longer path that merely
    // begins with it does not count.
    for (const QString& folder : {home.Cwd(), home.User(), home.System()})
        EXPECT_TRUE(text.contains(folder + "\n") || text.endsWith(folder)) << folder.toStdString();
    EXPECT_NE(dlg.m_dlgDeviceSettings.m_cboSpeaker, nullptr);
}

TEST(RecorderStartUp, SkinsAreFoundInTheCurrentUserAndSystemFoldersInThatOrder)
{
    SkinHome home;
    // Starts a fresh recorder each time and returns the name of its first button, or an empty
    // string if no skin gave it one; the folder it settled on goes out through the pointer.
    const auto startUp = [](QString* working) {
        CScriptedPlatformUi ui;
        CRecorderDlg dlg(ui, std::make_unique<CRecordingControl>());
        dlg.OnInitDialog();
        *working = dlg.m_strPackageFolder;
        EXPECT_TRUE(ui.m_boxes.empty());
        return dlg.m_arrButtons.empty() ? QString() : dlg.m_arrButtons[0]->m_strName;
    };
    QString working;
    // Packages are added from the last folder searched to the first, and the earlier ones stay in
    // place. Each new result therefore shows that the added folder wins over those already filled.
    SkinHome::Package(home.System(), "SYSTEM");
    EXPECT_EQ(startUp(&working), "SYSTEM");
    EXPECT_EQ(working, home.System());
    SkinHome::Package(home.User(), "USER");
    EXPECT_EQ(startUp(&working), "USER");
    EXPECT_EQ(working, home.User());
    SkinHome::Package(home.Cwd(), "CWD");
    EXPECT_EQ(startUp(&working), "CWD");
    EXPECT_EQ(working, home.Cwd());
}

} // namespace

namespace {

// A recorder started from a package with a list of takes, a format box and an edit field.
TEST(RecorderTakes, FormatBoxTakesListAndDel)
{
    QTemporaryDir folder;
    QByteArray ini = "[Screen]\nMain=back.bmp\n[EDITBOXINFO]\n1=EDIT1,0,0,50,20,0xFFFFFF,0,0,TRUE\n"
                     "[LISTBOXINFO]\n1=LIST_TAKES,10,100,210,300,0,0xFFFFFF,0xFFFF00,0,t.bmp,u.bmp,u.bmp,d.bmp,d.bmp,h.bmp,h.bmp\n"
                     "[COMBOBOXINFO]\n1=COMBO_FORMAT,10,20,160,40,drop.bmp,0xFFFFFF,0,0,0,0xFFFFFF,0xFFFF00,0,"
                     "t.bmp,u.bmp,u.bmp,d.bmp,d.bmp,h.bmp,h.bmp\n";
    // Blue.skn is what the recorder starts with; the two others give the skin menu entries to
    // switch to.
    for (const char* name : {"Blue.skn", "Orange.zip", "Black.zip"})
        ZipBuilder().Add("Skin.ini", ini).Write(folder.filePath(name));
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    CScriptedPlatformUi ui;
    CRecorderDlg dlg(ui, std::make_unique<CRecordingControl>());
    dlg.OnInitDialog();
    QDir::setCurrent(before);

    // Reads the rows of the drop-down list afresh at each call, so it also works for the box that
    // a new skin brings.
    const auto rows = [&] {
        QStringList items;
        for (int i = 0; i < dlg.m_arrCombos[0]->m_pList->topLevelItemCount(); ++i)
            items << dlg.m_arrCombos[0]->m_pList->topLevelItem(i)->text(0);
        return items;
    };
    const QStringList formats = {"MP3", "Opus", "FLAC", "Ogg Vorbis", "WAV"};
    ASSERT_EQ(dlg.m_arrCombos.size(), 1u);
    EXPECT_EQ(dlg.m_arrCombos[0]->m_pEdit->text(), "MP3");
    EXPECT_EQ(rows(), formats);

    // Each started recording is listed by its file's name, its path in the tooltip.
    QStringList files;
    // The files are created first, so the takes replace existing ones and a Yes is queued beside
    // each name.
    for (const char* name : {"first.mp3", "second.mp3"}) {
        files << folder.filePath(name);
        QFile f(files.back());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ui.m_saveAnswers.push_back(files.back());
        ui.m_yesNoAnswers.push_back(IDYES); // it exists: replace it
        dlg.OnSkinButton("BUTTON_PLAY");
    }
    ui.m_saveAnswers.push_back(std::nullopt); // cancelled: nothing listed
    dlg.OnSkinButton("BUTTON_PLAY");
    CSkinListBox& takes = *dlg.m_arrLists[0];
    ASSERT_EQ(takes.topLevelItemCount(), 2);
    // The first column holds the padded number with its dot and the second the bare file name;
    // together they read "  2.second.mp3".
    EXPECT_EQ(takes.topLevelItem(1)->text(0) + takes.topLevelItem(1)->text(1), "  2.second.mp3");
    EXPECT_EQ(takes.topLevelItem(1)->toolTip(1), files[1]);

    // A switch keeps the takes, and the format box lists exactly the formats and shows the
    // next take's, chosen before the switch; what is chosen after it is recorded.
    dlg.m_arrCombos[0]->SelectItemText("FLAC");
    dlg.m_strPackageFolder = folder.path();
    dlg.OnChangeSkin(CSkinDialog::kFirstSkinCommand);
    EXPECT_EQ(rows(), formats);
    EXPECT_EQ(dlg.m_arrCombos[0]->m_pEdit->text(), "FLAC");
    EXPECT_EQ(dlg.m_format, TakeFormat::Flac);
    dlg.m_arrCombos[0]->SelectItemText("Opus");
    EXPECT_EQ(dlg.m_format, TakeFormat::Opus);
    dlg.OnChangeSkin(CSkinDialog::kFirstSkinCommand + 1);
    EXPECT_EQ(rows(), formats);
    EXPECT_EQ(dlg.m_arrCombos[0]->m_pEdit->text(), "Opus");
    // Fetched again after the switches, since the reference taken before them belongs to the first
    // skin's list.
    CSkinListBox& again = *dlg.m_arrLists[0];
    ASSERT_EQ(again.topLevelItemCount(), 2);

    // DEL: the message, then the selected rows leave the list, the rest renumbered; files stay.
    ui.m_boxes.clear();
    again.topLevelItem(0)->setSelected(true);
    dlg.OnSkinButton("BUTTON_DEL");
    ASSERT_EQ(ui.m_boxes.size(), 1u);
    EXPECT_EQ(ui.m_boxes[0].text, "del");
    ASSERT_EQ(again.topLevelItemCount(), 1);
    // The second take has moved up and its number has changed from 2 to 1.
    EXPECT_EQ(again.topLevelItem(0)->text(0) + again.topLevelItem(0)->text(1), "  1.second.mp3");
    EXPECT_EQ(dlg.m_strTakes, QStringList{files[1]}); // the takes and their rows stay in step
    // The edit field stays usable while a take is left; deleting the last one empties and disables
    // it, as the checks below show.
    EXPECT_TRUE(dlg.m_arrEdits[0]->isEnabled());
    again.topLevelItem(0)->setSelected(true);
    dlg.OnSkinButton("BUTTON_DEL");
    EXPECT_EQ(again.topLevelItemCount(), 0);
    EXPECT_EQ(dlg.m_arrEdits[0]->text(), "");
    EXPECT_FALSE(dlg.m_arrEdits[0]->isEnabled());
    for (const QString& f : files)
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
}

} // namespace
