// What the user chose in the window holds for the next run, against a real sound server.
#include "CScriptedPlatformUi.h"
#include "Mp3Decode.h"
#include "PulseServer.h"
#include "TestTones.h"
#include "WaitUntil.h"
#include "ZipBuilder.h"
#include "app/CAnnouncer.h"
#include "app/CDeviceChoices.h"
#include "app/CRecorderDlg.h"
#include "capture/CPulseCaptureControl.h"
#include "capture/views/CStatusView.h"
#include "platform/RememberedChoices.h"
#include "skin/SkinPackage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <map>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A run of the window in the folder of its skin packages.
std::unique_ptr<CRecorderDlg> StartWindow(IPlatformUi& ui, const QString& folder)
{
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(folder);
    auto dlg = std::make_unique<CRecorderDlg>(ui);
    dlg->OnInitDialog();
    QDir::setCurrent(cwd);
    if (auto* pulse = dynamic_cast<CPulseCaptureControl*>(dlg->m_capture.Control()))
        pulse->SetShowMessages(false);
    return dlg;
}

CPulseCaptureControl& Pulse(CRecorderDlg& dlg) { return *dynamic_cast<CPulseCaptureControl*>(dlg.m_capture.Control()); }

// As a user picks a row: the list's own signal.
void Pick(QComboBox* list, const QString& text)
{
    const int row = list->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    list->setCurrentIndex(row);
    emit list->activated(row);
}

TEST(RememberedChoices, HoldForTheNextRunAndAGoneMicrophoneGivesWayUntilItIsBack)
{
    QTemporaryDir folder;
    PulseServer server;
    ASSERT_TRUE(server.IsRunning()) << server.Log().toStdString();
    QStringList usb = server.AddSource("usbmic", "USB Audio");
    for (const char* package : {"Blue.skn", "Purple.zip"})
        ZipBuilder().Add("Skin.ini", "[Screen]\nMain=back.bmp\n").Write(folder.filePath(package));
    const QString wav = folder.filePath("usb.wav");
    ASSERT_TRUE(PulseServer::WriteWav(wav, MonoTone(660, 12)));
    CScriptedPlatformUi ui;

    // The first run: the USB microphone, the headphones unmixed, silence skipped, the speakers'
    // echo removed, 192 kbit/s, Purple.
    {
        auto dlg = StartWindow(ui, folder.path());
        CDeviceSettingsDlg& devices = dlg->m_dlgDeviceSettings;
        EXPECT_EQ(devices.m_cboAudioDevice->currentText(), "Microphone");
        Pick(devices.m_cboAudioDevice, "USB Audio");
        Pick(devices.m_cboSpeaker, "Headphones");
        QTest::mouseClick(devices.m_chkMixing, Qt::LeftButton);
        QTest::mouseClick(devices.m_chkSkipSilence, Qt::LeftButton);
        QTest::mouseClick(devices.m_chkCancelEcho, Qt::LeftButton);
        QTimer::singleShot(0, [] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            window->findChild<QComboBox*>("cboBitrate")->setCurrentIndex(14);
            QTest::mouseClick(window->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        });
        dlg->OnSkinButton("BUTTON_EDIT2");
        dlg->OnChangeSkin(CSkinDialog::kFirstSkinCommand + 2);
    }

    // The second run starts with all of it, and records from the USB microphone alone.
    {
        auto dlg = StartWindow(ui, folder.path());
        CDeviceSettingsDlg& devices = dlg->m_dlgDeviceSettings;
        EXPECT_EQ(devices.m_cboAudioDevice->currentText(), "USB Audio");
        EXPECT_EQ(devices.m_cboSpeaker->currentText(), "Headphones");
        EXPECT_FALSE(devices.m_chkMixing->isChecked());
        EXPECT_TRUE(devices.m_chkSkipSilence->isChecked());
        EXPECT_TRUE(devices.m_chkCancelEcho->isChecked());
        EXPECT_FALSE(devices.m_chkDenoise->isChecked());
        EXPECT_EQ(dlg->m_dlgMp3Format.m_nBitrateIndex, 14);
        EXPECT_EQ(dlg->m_nSkinIndex, 2);
        EXPECT_EQ(dlg->m_strSkinName, "Purple");
        EXPECT_EQ(Pulse(*dlg).StatusView()->Notice(), "");

        QProcess player;
        player.start("paplay", {"--latency-msec=100", "-d", "usbmic-feed", wav});
        QTest::qWait(300);
        const QString take = folder.filePath("usb.mp3");
        ui.m_saveAnswers.push_back(take);
        dlg->OnSkinButton("BUTTON_PLAY");
        // A fresh null sink can hold a new stream's first frames back for two seconds: stop once two
        // seconds of 192 kbit/s are in the file (past the tag's room kept for chapters), or a take of
        // a few blocks is too short to tell tones apart.
        EXPECT_TRUE(WaitUntil([&] { return QFileInfo(take).size() > 4096 + 2 * 192000 / 8; }, 10000));
        EXPECT_EQ(Pulse(*dlg).StatusView()->StateText(), "Recording, speakers' echo removed");
        dlg->OnSkinButton("BUTTON_STOP");
        player.kill();
        player.waitForFinished();
        const DecodedMp3 mp3 = DecodeMp3(take);
        ASSERT_TRUE(mp3.ok);
        for (const int kbps : mp3.frameBitrates)
            ASSERT_EQ(kbps, 192);
        // Read for the echo's reference, the speakers may start the take's time line before the
        // input's first frame: the second half tells the tones.
        const size_t half = mp3.left.size() / 2;
        EXPECT_GT(ToneLevel(mp3.left, mp3.rate, 660, half, mp3.left.size() - half), 0.1);
        EXPECT_LT(ToneLevel(mp3.left, mp3.rate, 440), 0.01); // not the built-in microphone
        EXPECT_LT(ToneLevel(mp3.left, mp3.rate, 1000), 0.01); // nor the speakers
    }

    // Unplugged before the next start: the desktop's microphone stands in, and the window says so.
    server.RemoveSource(usb);
    {
        auto dlg = StartWindow(ui, folder.path());
        CDeviceSettingsDlg& devices = dlg->m_dlgDeviceSettings;
        EXPECT_EQ(devices.m_cboAudioDevice->currentText(), "Microphone");
        EXPECT_EQ(Pulse(*dlg).StatusView()->Notice(), "Microphone 'USB Audio' is not connected; using 'Microphone'");
        EXPECT_EQ(RememberedChoices::Input().name, "usbmic");

        // Plugged in again: the next take uses it, and the notice is gone.
        usb = server.AddSource("usbmic", "USB Audio");
        ui.m_saveAnswers.push_back(folder.filePath("back.mp3"));
        dlg->OnSkinButton("BUTTON_PLAY");
        EXPECT_EQ(devices.m_cboAudioDevice->currentText(), "USB Audio");
        EXPECT_EQ(Pulse(*dlg).StatusView()->Notice(), "");
        dlg->OnSkinButton("BUTTON_STOP");
    }
}


// The speakers' list offers each application playing now: the take then holds its sound alone
// beside the input, and the choice holds for the next run even while it plays nothing.
TEST(RememberedChoices, OneApplicationChosenInTheListIsRecordedAndRemembered)
{
    QTemporaryDir folder;
    PulseServer server;
    ASSERT_TRUE(server.IsRunning()) << server.Log().toStdString();
    ZipBuilder().Add("Skin.ini", "[Screen]\nMain=back.bmp\n").Write(folder.filePath("Blue.skn"));
    const QString wav = folder.filePath("alpha.wav");
    ASSERT_TRUE(PulseServer::WriteWav(wav, MonoTone(2000, 20)));
    QProcess alpha;
    alpha.start("paplay", {"--client-name=Alpha", "--latency-msec=100", "-d", "speaker", wav});
    QTest::qWait(500);
    CScriptedPlatformUi ui;
    {
        auto dlg = StartWindow(ui, folder.path());
        CDeviceSettingsDlg& devices = dlg->m_dlgDeviceSettings;
        Pick(devices.m_cboSpeaker, CDeviceChoices::OnlyApplication("Alpha"));
        const QString take = folder.filePath("alpha.mp3");
        ui.m_saveAnswers.push_back(take);
        dlg->OnSkinButton("BUTTON_PLAY");
        QTest::qWait(3000);
        dlg->OnSkinButton("BUTTON_STOP");
        const DecodedMp3 mp3 = DecodeMp3(take);
        ASSERT_TRUE(mp3.ok);
        const size_t half = mp3.left.size() / 2;
        EXPECT_GT(ToneLevel(mp3.left, mp3.rate, 2000, half), 0.1);  // the application
        EXPECT_GT(ToneLevel(mp3.left, mp3.rate, 440, half), 0.1);   // and the input
        EXPECT_LT(ToneLevel(mp3.left, mp3.rate, 1000, half), 0.01); // not the rest of the speaker
    }
    alpha.kill();
    alpha.waitForFinished();
    {
        auto dlg = StartWindow(ui, folder.path());
        EXPECT_EQ(dlg->m_dlgDeviceSettings.m_cboSpeaker->currentText(), CDeviceChoices::OnlyApplication("Alpha"));
        EXPECT_EQ(RememberedChoices::SpeakerApplication(), "Alpha");
        Pick(dlg->m_dlgDeviceSettings.m_cboSpeaker, "Speaker");
        EXPECT_EQ(RememberedChoices::SpeakerApplication(), "");
    }
}

// Both remembered devices gone: the status view says both, each from its start and in full,
// turning from page to page by itself, and nothing of them runs out of the view.
TEST(RememberedChoices, BothDevicesGoneAreSaidInFull)
{
    PulseServer server;
    ASSERT_TRUE(server.IsRunning()) << server.Log().toStdString();
    RememberedChoices::RememberInput({"usbmic", "USB Audio Microphone"});
    RememberedChoices::RememberSpeaker({"usbheadset", "USB Headset Speakers"});
    CScriptedPlatformUi ui;
    auto dlg = StartWindow(ui, QStringLiteral(SKINREC_SKINS_DIR));
    dlg->show();
    QApplication::processEvents();
    CStatusView* view = Pulse(*dlg).StatusView();
    ASSERT_EQ(view->size(), QSize(250, 84)); // the shipped skins' CONTROL
    const QString microphone = CDeviceChoices::InputMissing("USB Audio Microphone", "Microphone");
    const QString speakers = CDeviceChoices::SpeakerMissing("USB Headset Speakers", "Speaker");
    EXPECT_EQ(view->SpokenText(), "Stopped. " + microphone + " " + speakers);

    // Every word, in order, on the pages; the speakers' notice begins a page of its own.
    const QStringList pages = view->Pages();
    const auto words = [](const QString& text) { return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts); };
    EXPECT_EQ(words(pages.join(u' ')), words(microphone + " " + speakers));
    EXPECT_TRUE(std::any_of(pages.begin(), pages.end(), [&](const QString& p) { return p.startsWith("Speakers 'USB"); }))
        << pages.join(" | ").toStdString();
    for (const QString& page : pages)
        EXPECT_LE(page.count(u'\n'), 1) << page.toStdString();

    // Each page in turn, drawn whole: notice-coloured pixels, none at the view's edges.
    std::map<int, QImage> drawn;
    const bool turned = WaitUntil(
        [&] {
            drawn.emplace(view->Page(), view->grab().toImage());
            return drawn.size() == size_t(pages.size());
        },
        int(pages.size()) * CStatusView::kPageMs + 3000);
    EXPECT_TRUE(turned) << drawn.size() << " of " << pages.size() << " pages shown";
    for (const auto& [page, image] : drawn) {
        int inside = 0, edge = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 140 && c.green() > 100 && c.blue() < 110 && c.red() > c.blue() + 60)
                    ++(x < 4 || x >= image.width() - 4 || y >= image.height() - 2 ? edge : inside);
            }
        EXPECT_GT(inside, 50) << "page " << page;
        EXPECT_EQ(edge, 0) << "page " << page;
    }
    // Told again, the same notice goes on from where it is.
    ASSERT_TRUE(WaitUntil([&] { return view->Page() > 0; }, 2 * CStatusView::kPageMs));
    const int at = view->Page();
    Pulse(*dlg).SetInfo(view->Notice());
    EXPECT_EQ(view->Page(), at);
    for (auto a = drawn.begin(); a != drawn.end(); ++a)
        for (auto b = std::next(a); b != drawn.end(); ++b)
            EXPECT_NE(a->second, b->second) << "pages " << a->first << " and " << b->first << " look the same";
}

// A remembered skin whose package cannot be unpacked now: the window starts with the start-up
// skin, asks nothing, says why once in its status, and forgets the skin. Picked from the menu, the
// same package is the user's own choice: the unpacker asks and reports as it always does, and the
// window that could not be built says the package's fault, not a missing description.
TEST(RememberedChoices, ARememberedSkinThatCannotBeUnpackedGivesWayToTheStartUpSkin)
{
    QTemporaryDir folder;
    PulseServer server;
    ASSERT_TRUE(server.IsRunning()) << server.Log().toStdString();
    ZipBuilder()
        .Add("Skin.ini", "[Screen]\nMain=back.bmp\n[BUTTONINFO]\n1=FROM_BLUE_SKN,b.bmp,0,0,10,10,,F\n")
        .Write(folder.filePath("Blue.skn"));
    const QString red = folder.filePath("Red.zip");
    ZipBuilder().Add("Skin.ini", QByteArray(20000, 's')).Add("b.bmp", QByteArray(3000, 'x')).Write(red);
    QFile whole(red);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray zip = whole.readAll();
    whole.close();
    const auto write = [&](const QByteArray& bytes) {
        QFile file(red);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const QString question = SkinPackage::NoCentralDirectory();
    struct Case {
        const char* what;
        std::function<void()> make;
        QString said;         // in the status at start-up
        QStringList asked;    // by the menu's pick of it
        QString placeholder;  // what the window then says it cannot show
    };
    const QString notZip = "it is not a valid ZIP archive (Not a zip archive)";
    const std::vector<Case> cases = {
        {"a text file", [&] { write("this is not a zip archive at all\n"); }, "Cannot open skin 'Red': " + notZip,
         {question, "Open failed"}, notZip},
        {"cut short", [&] { write(zip.left(zip.size() - 40)); }, "Cannot open skin 'Red': " + notZip,
         {question, "Open failed"}, notZip},
        {"empty", [&] { write({}); }, "Cannot open skin 'Red': it is not a valid ZIP archive (the file is empty)",
         {question, "Open failed"}, "it is not a valid ZIP archive (the file is empty)"},
        {"a member that leaves the folder",
         [&] { ZipBuilder().Add("Skin.ini", "[Screen]\nMain=back.bmp\n").Add("../x", "x").Write(red); },
         "Cannot open skin 'Red': it cannot be unpacked (member name leaves the folder: ../x)", {"Extract failed"},
         "it cannot be unpacked (member name leaves the folder: ../x)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        RememberedChoices::RememberSkin(4);
        CScriptedPlatformUi ui;
        auto dlg = StartWindow(ui, folder.path());
        EXPECT_TRUE(ui.m_boxes.empty()) << ui.m_boxes.front().text.toStdString();
        ASSERT_EQ(dlg->m_arrButtons.size(), 1u);
        EXPECT_EQ(dlg->m_arrButtons[0]->m_strName, "FROM_BLUE_SKN");
        EXPECT_EQ(dlg->m_strSkinName, "Blue");
        EXPECT_EQ(Pulse(*dlg).StatusView()->Notice(), c.said);
        EXPECT_EQ(RememberedChoices::Skin(), -1);

        dlg->OnChangeSkin(CSkinDialog::kFirstSkinCommand + 4);
        QStringList asked;
        for (const CScriptedPlatformUi::Box& box : ui.m_boxes)
            asked << box.text;
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(dlg->LoadProblems().value(0), c.placeholder);
    }
}

// A remembered application that several now playing fit is refused as the command line refuses
// it, with their names, whether the take starts from the window or from outside; one that plays
// nothing is awaited, and the status and a screen reader say so.
TEST(RememberedChoices, AnApplicationChosenThatSeveralFitIsRefusedAndOneThatPlaysNothingAwaited)
{
    QTemporaryDir folder;
    PulseServer server;
    ASSERT_TRUE(server.IsRunning()) << server.Log().toStdString();
    ZipBuilder().Add("Skin.ini", "[Screen]\nMain=back.bmp\n").Write(folder.filePath("Blue.skn"));
    const QString wav = folder.filePath("tone.wav");
    ASSERT_TRUE(PulseServer::WriteWav(wav, MonoTone(2000, 30)));
    QProcess alpha, alphabet;
    alpha.start("paplay", {"--client-name=Alpha", "--latency-msec=100", "-d", "speaker", wav});
    alphabet.start("paplay", {"--client-name=Alphabet", "--latency-msec=100", "-d", "speaker", wav});
    QTest::qWait(700);
    const QString several = "Application 'Alph' matches more than one: give more of the name:\n  Alpha (pacat)\n  Alphabet (pacat)";
    const QString awaited = "No application named 'Gamma' is playing; waiting for it";
    const struct {
        const char* remembered;
        bool fromOutside; // a remote call, else the window's record button
        QString refusal, notice;
    } cases[] = {
        {"Alph", true, several, ""},
        {"Alph", false, several, ""},
        {"Gamma", true, "", awaited},
    };
    CScriptedPlatformUi ui;
    for (const auto& c : cases) {
        RememberedChoices::RememberSpeakerApplication(c.remembered);
        auto dlg = StartWindow(ui, folder.path());
        ui.m_boxes.clear();
        QString refused;
        if (c.fromOutside) {
            refused = dlg->Commands().Record();
        } else {
            ui.m_saveAnswers.push_back(folder.filePath("take.mp3"));
            dlg->OnSkinButton("BUTTON_PLAY");
            refused = ui.m_boxes.empty() ? QString() : ui.m_boxes.back().text;
        }
        EXPECT_EQ(refused, c.refusal) << c.remembered;
        EXPECT_EQ(dlg->Commands().TakeState() == CRecorderCommands::Take::Stopped, !c.refusal.isEmpty()) << c.remembered;
        if (!c.notice.isEmpty()) {
            EXPECT_TRUE(WaitUntil([&] { return Pulse(*dlg).StatusView()->Notice() == c.notice; }, 3000))
                << Pulse(*dlg).StatusView()->Notice().toStdString();
            EXPECT_EQ(dlg->Announcer().LastMessage(), c.notice);
        }
        dlg->Commands().Stop();
    }
    alpha.kill();
    alphabet.kill();
    alpha.waitForFinished();
    alphabet.waitForFinished();
}

} // namespace
