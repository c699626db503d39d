// The program in German and French: the window's status, its message boxes and Qt's own
// dialogs from the window, and the command lines' help and errors. A process's languages are
// read once, at its start, so the window is looked at in a child run of this test binary.
#include "CScriptedPlatformUi.h"
#include "app/CRecorderDlg.h"
#include "capture/CPulseCaptureControl.h"
#include "capture/views/CStatusView.h"
#include "platform/CQtPlatformUi.h"
#include "platform/CTranslations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

namespace {

// The texts one language must produce. The first three are compared in the child run that opens
// the window, the last three by the parent against the command lines' output.
struct Expected {
    QString stopped, upPressed, saveTitle, captureUsage, captureError, recorderError;
};

// Parent and child read this same table: the parent takes each key as the language to run in, and
// the child looks its own language up here. A new entry is therefore tested in both without
// further changes.
const std::map<QString, Expected>& Languages()
{
    static const std::map<QString, Expected> languages{
        {QStringLiteral("de"),
         {QStringLiteral("Gestoppt"), QStringLiteral("Taste „Hoch“ gedrückt"), QStringLiteral("Speichern unter"),
          QStringLiteral("Aufruf: skinrec-capture [Optionen]"),
          QStringLiteral("--format nimmt mp3, opus, flac, ogg oder wav, nicht „xyz“"),
          QStringLiteral("skinrec: unbekannte Option „--xyz“")}},
        {QStringLiteral("fr"),
         {QStringLiteral("Arrêté"), QStringLiteral("Bouton Haut appuyé"), QStringLiteral("Enregistrer sous"),
          QStringLiteral("Utilisation : skinrec-capture [options]"),
          QStringLiteral("--format accepte mp3, opus, flac, ogg ou wav, pas « xyz »"),
          QStringLiteral("skinrec: option inconnue « --xyz »")}},
    };
    return languages;
}

struct Outcome {
    int code;
    QString out, err;
};

// Runs a program to its end in the given language and collects its exit code and both outputs. The
// language goes into a copy of the environment, so this process keeps its own.
Outcome RunWith(const QString& program, const QStringList& arguments, const QString& language)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // LC_ALL and LC_MESSAGES take precedence over LANG, so values inherited from the caller would
    // override the one set above.
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    // Tells the child test which row of the table to expect; without it that test skips itself.
    env.insert(QStringLiteral("SKINREC_TEST_LANGUAGE"), language);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // This check doesn't end the function: a program still running after 60 s is reported as a
    // failure, and an Outcome is returned all the same.
    EXPECT_TRUE(process.waitForFinished(60000)) << qPrintable(program);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

TEST(Translations, TheWindowAndBothCommandLinesSpeakGermanAndFrench)
{
    for (const auto& [language, expected] : Languages()) {
        SCOPED_TRACE(qPrintable(language));
        const Outcome help = RunWith(QStringLiteral(SKINREC_CAPTURE_TOOL), {QStringLiteral("--help")}, language);
        EXPECT_EQ(help.code, 0);
        EXPECT_TRUE(help.out.startsWith(expected.captureUsage)) << qPrintable(help.out.left(200));
        const Outcome wrong = RunWith(QStringLiteral(SKINREC_CAPTURE_TOOL), {QStringLiteral("--format=xyz")}, language);
        EXPECT_EQ(wrong.code, 2);
        EXPECT_TRUE(wrong.err.contains(expected.captureError)) << qPrintable(wrong.err);
        const Outcome recorder = RunWith(QStringLiteral(SKINREC_PROGRAM), {QStringLiteral("--xyz")}, language);
        EXPECT_EQ(recorder.code, 2);
        EXPECT_TRUE(recorder.err.startsWith(expected.recorderError)) << qPrintable(recorder.err);

        // Starts this test binary again. The filter leaves only the window's test, so the child
        // can't run this one and start children without end.
        const Outcome window = RunWith(QCoreApplication::applicationFilePath(),
                                   {QStringLiteral("--gtest_filter=TranslatedWindow.*")}, language);
        EXPECT_EQ(window.code, 0) << qPrintable(window.out.right(2000));
        // A skipped test also ends with code 0, so the count of passed tests is what shows that
        // the window was really looked at.
        EXPECT_TRUE(window.out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << qPrintable(window.out.right(2000));
    }
    // English first among the user's languages is English, though a catalogue of the next exists.
    const Outcome english = RunWith(QStringLiteral(SKINREC_CAPTURE_TOOL), {QStringLiteral("--help")}, QStringLiteral("en:de"));
    EXPECT_TRUE(english.out.startsWith(QStringLiteral("Usage: skinrec-capture [options]"))) << qPrintable(english.out.left(200));
}

// Run by the test above in a process of its own language.
TEST(TranslatedWindow, SaysItsStatusItsMessagesAndQtsDialogsInTheLanguage)
{
    const QString language = qEnvironmentVariable("SKINREC_TEST_LANGUAGE");
    // In a plain run of the whole binary no language is handed over, so the test skips instead of
    // failing.
    if (language.isEmpty() || !Languages().count(language))
        GTEST_SKIP() << "run by Translations.TheWindowAndBothCommandLinesSpeakGermanAndFrench";
    const Expected& expected = Languages().at(language);
    CTranslations translations;
    // Installed before the window is built, so that texts looked up while it is being set up are
    // already translated.
    translations.Install();
    // Only the first two letters count, so a name with a country such as "de_DE" would match "de"
    // as well.
    ASSERT_EQ(translations.Language().left(2), language);

    CScriptedPlatformUi ui;
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(SKINREC_SKINS_DIR));
    CRecorderDlg dlg(ui);
    dlg.OnInitDialog();
    QDir::setCurrent(cwd);
    const auto* pulse = dynamic_cast<const CPulseCaptureControl*>(dlg.m_capture.Control());
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->StatusView()->StateText(), expected.stopped);

    dlg.OnSkinButton(QStringLiteral("BUTTON_UP"));
    // Ends the test here if no box was shown, since back() on an empty list is undefined.
    ASSERT_FALSE(ui.m_boxes.empty());
    EXPECT_EQ(ui.m_boxes.back().text, expected.upPressed);

    // The save dialog the window opens, with its title from Qt's own catalogue.
    QString title;
    // Set before the dialog opens, because the call below returns only once the dialog is closed.
    // The timer fires inside the dialog's own event loop, notes the title and rejects it, which is
    // why that call is expected to give false.
    QTimer::singleShot(200, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            dialog->reject();
        }
    });
    CQtPlatformUi real;
    EXPECT_FALSE(real.GetSaveFileName(&dlg, QStringLiteral("MP3 File(*.mp3)|*.mp3||"), QStringLiteral("mp3")));
    EXPECT_EQ(title, expected.saveTitle);
}
