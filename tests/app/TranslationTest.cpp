// The program in the user's language: which catalogue a setting of the user's languages gets, the
// catalogues' own rules (what each translation must keep of its source, each language's
// quotation marks and French spacing), the command lines' help at a narrow terminal in every
// language, and the window's status, message boxes and Qt's own dialogs in German and French.
// A process's languages are read once, at its start, so each setting is looked at in a child
// process.
#include "CScriptedPlatformUi.h"
#include "app/CRecorderDlg.h"
#include "capture/CPulseCaptureControl.h"
#include "capture/views/CStatusView.h"
#include "platform/CQtPlatformUi.h"
#include "platform/CTranslations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

namespace {

const QStringList kCatalogues{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                              QStringLiteral("pt_BR")};

// The texts one language must produce. The first three are compared in the child run that opens
// the window, the last three by the parent against the command lines' output.
struct Expected {
    QString stopped, upPressed, saveTitle, captureUsage, captureError, recorderError;
};

const std::map<QString, Expected>& Languages()
{
    static const std::map<QString, Expected> languages{
        {QStringLiteral("de"),
         {QStringLiteral("Gestoppt"), QStringLiteral("Knopf „Hoch“ gedrückt"), QStringLiteral("Speichern unter"),
          QStringLiteral("Aufruf: skinrec-capture [Optionen]"),
          QStringLiteral("--format erwartet mp3, opus, flac, ogg oder wav, nicht „xyz“"),
          QStringLiteral("skinrec: unbekannte Option „--xyz“")}},
        {QStringLiteral("fr"),
         {QStringLiteral("Arrêté"), QStringLiteral("Bouton «\u00A0Haut\u00A0» pressé"), QStringLiteral("Enregistrer sous"),
          QStringLiteral("Utilisation\u00A0: skinrec-capture [options]"),
          QStringLiteral("--format accepte mp3, opus, flac, ogg ou wav, pas «\u00A0xyz\u00A0»"),
          QStringLiteral("skinrec: option inconnue «\u00A0--xyz\u00A0»")}},
    };
    return languages;
}

struct Outcome {
    int code;
    QString out, err;
};

// Runs program with the user's languages set as given (LANG, LANGUAGE, LC_ALL, LC_MESSAGES:
// the ones not given are unset; LANG is C.UTF-8 unless given).
Outcome RunWith(const QString& program, const QStringList& arguments, const std::map<QString, QString>& languages,
                const std::map<QString, QString>& more = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    for (const auto& [name, value] : languages)
        env.insert(name, value);
    for (const auto& [name, value] : more)
        env.insert(name, value);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << qPrintable(program);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

Outcome RunIn(const QString& program, const QStringList& arguments, const QString& language,
              const std::map<QString, QString>& more = {})
{
    return RunWith(program, arguments, {{QStringLiteral("LANGUAGE"), language}}, more);
}

// A text as a catalogue built into the program says it; English is the texts' own.
QString Translated(const QString& catalogue, const char* context, const char* source)
{
    if (catalogue == QLatin1String("en"))
        return QString::fromUtf8(source);
    QTranslator translator;
    EXPECT_TRUE(translator.load(QStringLiteral(":/i18n/skinrec_%1.qm").arg(catalogue))) << qPrintable(catalogue);
    return translator.translate(context, source);
}

struct Message {
    QString context, source, translation;
};

std::vector<Message> Catalogue(const QString& language)
{
    QFile file(QStringLiteral(SKINREC_TRANSLATIONS_DIR) + QStringLiteral("/skinrec_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            messages.push_back({context, {}, {}});
        else if (xml.name() == QLatin1String("source"))
            messages.back().source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            messages.back().translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    EXPECT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
    return messages;
}

QStringList Matches(const QString& pattern, const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& m : QRegularExpression(pattern).globalMatch(text))
        found << m.captured(0);
    return found;
}

QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

// Each language's quotation marks, opening and closing, and the marks of the others.
struct Quotes {
    QChar open, close;
};
const std::map<QString, Quotes>& QuotationMarks()
{
    static const std::map<QString, Quotes> marks{{QStringLiteral("de"), {u'„', u'“'}},
                                                 {QStringLiteral("fr"), {u'«', u'»'}},
                                                 {QStringLiteral("es"), {u'«', u'»'}},
                                                 {QStringLiteral("pt_BR"), {u'“', u'”'}}};
    return marks;
}

} // namespace

// Each setting of the user's languages against the catalogue the command line then speaks. A
// region without a catalogue of its own gets its language's, in the place the user gave it.
TEST(Translations, EachSettingOfTheUsersLanguagesGetsItsCatalogue)
{
    const QString lang = QStringLiteral("LANG"), language = QStringLiteral("LANGUAGE"), all = QStringLiteral("LC_ALL"),
                  messages = QStringLiteral("LC_MESSAGES");
    const struct {
        std::map<QString, QString> setting;
        QString catalogue;
    } cases[] = {
        {{{lang, QStringLiteral("pt_PT.UTF-8")}}, QStringLiteral("pt_BR")},
        {{{lang, QStringLiteral("pt_BR.UTF-8")}}, QStringLiteral("pt_BR")},
        {{{language, QStringLiteral("pt")}}, QStringLiteral("pt_BR")},
        {{{language, QStringLiteral("pt_PT")}}, QStringLiteral("pt_BR")},
        {{{language, QStringLiteral("pt_PT:fr")}}, QStringLiteral("pt_BR")},
        {{{language, QStringLiteral("fr:pt_PT")}}, QStringLiteral("fr")},
        {{{language, QStringLiteral("it:pt_AO:de")}}, QStringLiteral("pt_BR")},
        {{{language, QStringLiteral("pt_PT:en:de")}}, QStringLiteral("pt_BR")},
        {{{language, QStringLiteral("en:pt_PT")}}, QStringLiteral("en")},
        {{{language, QStringLiteral("it:es_MX")}}, QStringLiteral("es")},
        {{{language, QStringLiteral("de_AT")}}, QStringLiteral("de")},
        {{{lang, QStringLiteral("fr_CA.UTF-8")}}, QStringLiteral("fr")},
        {{{lang, QStringLiteral("it_IT.UTF-8")}}, QStringLiteral("en")},
        {{{lang, QStringLiteral("de_DE.UTF-8")}, {all, QStringLiteral("es_ES.UTF-8")}}, QStringLiteral("es")},
        {{{lang, QStringLiteral("de_DE.UTF-8")}, {messages, QStringLiteral("pt_PT.UTF-8")}}, QStringLiteral("pt_BR")},
    };
    for (const auto& c : cases) {
        QString setting;
        for (const auto& [name, value] : c.setting)
            setting += name + u'=' + value + u' ';
        SCOPED_TRACE(qPrintable(setting));
        const Outcome help = RunWith(QStringLiteral(SKINREC_CAPTURE_TOOL), {QStringLiteral("--help")}, c.setting);
        EXPECT_EQ(help.out.section(u'\n', 0, 0), Translated(c.catalogue, "CaptureTool", "Usage: skinrec-capture [options]"));
    }
}

// What every translation keeps of its source: the placeholders, the mnemonic, the markup, the
// leading space or trailing line break the program joins it by. And how each language quotes:
// its own marks, in pairs; straight quotes only in the JSON of a text that shows JSON, as the
// source has them; one kind of apostrophe a catalogue.
TEST(Translations, EveryCatalogueKeepsItsSourcesPartsAndItsLanguagesQuotes)
{
    for (const QString& language : kCatalogues) {
        const Quotes marks = QuotationMarks().at(language);
        QString foreign;
        for (const auto& [other, quotes] : QuotationMarks())
            for (const QChar c : {quotes.open, quotes.close})
                if (c != marks.open && c != marks.close && !foreign.contains(c))
                    foreign += c;
        bool straight = false, curly = false;
        const std::vector<Message> messages = Catalogue(language);
        EXPECT_GT(messages.size(), 200u) << qPrintable(language);
        for (const Message& m : messages) {
            SCOPED_TRACE(qPrintable(language + QStringLiteral(": ") + m.source.left(60)));
            const QString& t = m.translation;
            EXPECT_EQ(Sorted(Matches(QStringLiteral("%L?(\\d+|n)"), t)), Sorted(Matches(QStringLiteral("%L?(\\d+|n)"), m.source)));
            const QRegularExpression mnemonic(QStringLiteral("(?<!&)&(?!&)"));
            EXPECT_EQ(t.count(mnemonic), m.source.count(mnemonic)) << qPrintable(t);
            EXPECT_EQ(Matches(QStringLiteral("<[^>]*>"), t), Matches(QStringLiteral("<[^>]*>"), m.source)) << qPrintable(t);
            EXPECT_EQ(t.startsWith(u' '), m.source.startsWith(u' ')) << qPrintable(t);
            EXPECT_EQ(t.endsWith(u'\n'), m.source.endsWith(u'\n')) << qPrintable(t);

            for (const QChar c : foreign)
                EXPECT_FALSE(t.contains(c)) << qPrintable(t);
            EXPECT_EQ(t.count(marks.open), t.count(marks.close)) << qPrintable(t);
            for (const QString& quoted : Matches(QStringLiteral("\"[^\"]*\""), t))
                EXPECT_TRUE(m.source.contains(QLatin1String("{\"")) && m.source.contains(quoted))
                    << qPrintable(quoted) << " in " << qPrintable(t);
            EXPECT_EQ(t.count(u'"') % 2, 0) << qPrintable(t);
            straight = straight || QRegularExpression(QStringLiteral("\\p{L}'\\p{L}")).match(t).hasMatch();
            curly = curly || t.contains(u'’');
        }
        EXPECT_FALSE(straight && curly) << qPrintable(language) << ": both ' and ’ as apostrophes";
    }
}

// French puts a narrow no-break space before ; ? ! and a no-break space before : and inside « »,
// so that no line of a message or of the help starts with the sign or ends on an open «.
TEST(Translations, FrenchSpacesItsPunctuationWithoutBreaks)
{
    for (const Message& m : Catalogue(QStringLiteral("fr"))) {
        const QString& t = m.translation;
        SCOPED_TRACE(qPrintable(t));
        for (const QRegularExpressionMatch& sign : QRegularExpression(QStringLiteral("([ \\x{00A0}\\x{202F}])([;?!:»])")).globalMatch(t)) {
            const QChar space = sign.captured(1)[0], mark = sign.captured(2)[0];
            EXPECT_EQ(space, mark == u':' || mark == u'»' ? QChar(0x00A0) : QChar(0x202F)) << "before " << qPrintable(QString(mark));
        }
        for (const QRegularExpressionMatch& open : QRegularExpression(QStringLiteral("«(.)")).globalMatch(t))
            EXPECT_EQ(open.captured(1)[0], QChar(0x00A0));
        for (const QRegularExpressionMatch& close : QRegularExpression(QStringLiteral("(.)»")).globalMatch(t))
            EXPECT_EQ(close.captured(1)[0], QChar(0x00A0));
        // A sign that needs its space has one: "mot:" in running text is a fault, "1:30" is not.
        EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("\\p{L}[;?!]")))) << "no space";
        EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("\\p{L}:(\\s|$)")))) << "no space before :";
    }
}

// Both command lines' help at a terminal of 60 columns, in every language: no line is wider, none
// starts with a sign or ends on an open quotation mark, and the values' names are the language's,
// the same in the options' column as in the texts that use them.
TEST(Translations, TheHelpFitsSixtyColumnsInEveryLanguage)
{
    const QRegularExpression valueName(QStringLiteral("(?:<([^>]+)>|\\[=([^\\]]+)\\])"));
    std::map<QString, QStringList> englishNames;
    for (const QString& language : QStringList{QStringLiteral("en")} + kCatalogues) {
        for (const QString& program : {QStringLiteral(SKINREC_PROGRAM), QStringLiteral(SKINREC_CAPTURE_TOOL)}) {
            SCOPED_TRACE(qPrintable(language + u' ' + QDir(program).dirName()));
            const Outcome help = RunIn(program, {QStringLiteral("--help")}, language, {{QStringLiteral("COLUMNS"), QStringLiteral("60")}});
            EXPECT_EQ(help.code, 0);
            const QStringList lines = help.out.split(u'\n');
            EXPECT_GT(lines.size(), 20);
            for (const QString& line : lines) {
                const QString words = line.trimmed();
                EXPECT_LE(line.size(), 60) << qPrintable(line);
                EXPECT_FALSE(!words.isEmpty() && QStringLiteral(":;?!»“”").contains(words.front())) << qPrintable(line);
                EXPECT_FALSE(!words.isEmpty() && QStringLiteral("«„").contains(words.back())) << qPrintable(line);
            }
            QStringList names;
            for (const QRegularExpressionMatch& m : valueName.globalMatch(help.out))
                names << m.captured(1) + m.captured(2);
            EXPECT_GE(names.size(), 2);
            // --skip-silence's texts name its value as its column does.
            const qsizetype at = help.out.indexOf(QLatin1String("\n  --skip-silence["));
            ASSERT_GE(at, 0);
            const QString seconds = valueName.match(help.out, at).captured(2);
            const QString text = help.out.mid(at + 1).section(QStringLiteral("\n  -"), 0, 0);
            EXPECT_GE(text.count(seconds), 2) << qPrintable(text);
            if (language == QLatin1String("en"))
                englishNames[program] = names;
            else
                EXPECT_NE(names, englishNames[program]) << "the values' names are left in English";
        }
    }
}

TEST(Translations, TheWindowAndBothCommandLinesSpeakGermanAndFrench)
{
    for (const auto& [language, expected] : Languages()) {
        SCOPED_TRACE(qPrintable(language));
        const Outcome help = RunIn(QStringLiteral(SKINREC_CAPTURE_TOOL), {QStringLiteral("--help")}, language);
        EXPECT_EQ(help.code, 0);
        EXPECT_TRUE(help.out.startsWith(expected.captureUsage)) << qPrintable(help.out.left(200));
        const Outcome wrong = RunIn(QStringLiteral(SKINREC_CAPTURE_TOOL), {QStringLiteral("--format=xyz")}, language);
        EXPECT_EQ(wrong.code, 2);
        EXPECT_TRUE(wrong.err.contains(expected.captureError)) << qPrintable(wrong.err);
        const Outcome recorder = RunIn(QStringLiteral(SKINREC_PROGRAM), {QStringLiteral("--xyz")}, language);
        EXPECT_EQ(recorder.code, 2);
        EXPECT_TRUE(recorder.err.startsWith(expected.recorderError)) << qPrintable(recorder.err);

        const Outcome window = RunIn(QCoreApplication::applicationFilePath(),
                                     {QStringLiteral("--gtest_filter=TranslatedWindow.*")}, language,
                                     {{QStringLiteral("SKINREC_TEST_LANGUAGE"), language}});
        EXPECT_EQ(window.code, 0) << qPrintable(window.out.right(2000));
        EXPECT_TRUE(window.out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << qPrintable(window.out.right(2000));
    }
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
