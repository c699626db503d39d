// Shows skin authors exactly what skinrec reads from a skin package or description.
#include "skin/CSkinDescription.h"
#include "skin/SkinFields.h"
#include "skin/SkinPackage.h"
#include "skinwnd/CSkinDialog.h"
#include "controls/SkinImage.h"
#include "platform/CTranslations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>
#include <cstdio>

namespace {

// The context of this tool's texts.
struct SkinTool {
    Q_DECLARE_TR_FUNCTIONS(SkinTool)
};

QString Help()
{
    // Goes to standard output when asked for and to standard error when the command line is wrong.
    // The exit statuses and options it describes are set in Check and Preview and have to change
    // together with it.
    return SkinTool::tr(
        "Usage:\n"
        "  skinrec-skin check PACKAGE\n"
        "      Unpacks the skin package and loads it as skinrec's window does, then prints every\n"
        "      record it reads, one JSON object per line: section, index (position in its kind's\n"
        "      list, or null), name, rect [left, top, right, bottom] and the record's other fields;\n"
        "      files as {\"file\": NAME, \"found\": true|false} (found: the picture loads as the\n"
        "      window loads it), colours as \"#RRGGBB\" or null.\n"
        "      Warnings and errors go to standard error. Exit status: 0 clean, 1 with warnings,\n"
        "      2 when the package could not be opened or unpacked, or gives the window no usable\n"
        "      background.\n"
        "  skinrec-skin ini FILE SECTION KEY\n"
        "      Prints the value skinrec reads for that key (empty when absent).\n"
        "  skinrec-skin ini FILE SECTION\n"
        "      Prints the section's key names in file order, one per line.\n"
        "  skinrec-skin preview PACKAGE OUT.png [--scale N] [--hover NAME] [--down NAME]\n"
        "      Renders the skinned window to a PNG as skinrec draws it, the see-through colour\n"
        "      transparent, at a whole scale factor N (default 1); --hover lights the named button,\n"
        "      --down shows it pressed. Exit status: 0 written, 1 when the package gives no window\n"
        "      or the picture cannot be written, 2 when the command line is wrong.\n"
        "  skinrec-skin --help\n");
}

// Messages go to standard error; the retry question is answered No.
class ConsoleUi final : public IPlatformUi {
public:
    // Only the text and the set of buttons count here. A Yes/No question gets IDNO and everything
    // else IDOK, so the code that asks carries on without waiting for anybody.
    int MessageBox(QWidget*, const QString& text, const QString&, MsgButtons buttons, MsgIcon) override
    {
        std::fprintf(stderr, "skinrec-skin: %s\n", qPrintable(text));
        return buttons == MsgButtons::YesNo ? IDNO : IDOK;
    }
    // This and the colour chooser give an empty optional, so the caller receives no file name and
    // no colour.
    std::optional<QString> GetSaveFileName(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<COLORREF> ChooseColor(QWidget*, COLORREF) override { return {}; }
    // Answers with the index of the last entry: 2 for three answers, and −1 for an empty list. The
    // question itself is not printed. The remembered flag is optional and is set to false when
    // given.
    int Ask(QWidget*, const QString&, const QString&, const QStringList& answers, const QString&, bool* remembered) override
    {
        if (remembered)
            *remembered = false;
        return int(answers.size()) - 1;
    }
};

// Prints a package's records to standard output and counts the warnings, which go to standard
// error and decide Check's exit status. The folder is put straight before file names, so it must
// end with a separator. Sections have to be given in an order that brings Screen before those
// whose rectangles are to be checked, because Screen supplies the background's size.
class Checker {
public:
    explicit Checker(QString folder) : m_folder(std::move(folder)) {}

    void Section(const CIniFile& ini, const SectionSpec& layout)
    {
        // Progress bars belong to other skinned windows: the recorder's never builds them.
        if (QLatin1String(layout.section) == QLatin1String("PROGRESSINFO"))
            return;
        // A numbered section first has its keys checked, then prints a line for each record read.
        // A single-record section that yields no record prints nothing and is no warning.
        if (layout.IsNumbered()) {
            WarnUnreadKeys(ini, layout);
            for (const SkinRecord& r : ReadNumberedRecords(ini, layout))
                Print(r);
        } else if (const auto r = ReadSingleRecord(ini, layout)) {
            // The size is stored before Print, so that rectangles in the Screen record itself are
            // measured against it too.
            if (QLatin1String(layout.section) == QLatin1String("Screen"))
                m_background = ImageSize(r->Str("file"));
            Print(*r);
        }
    }

    int Warnings() const { return m_warnings; }

    // All warnings have to pass through here, since a single one counted is what changes the exit
    // status from 0 to 1.
    void Warn(const QString& text)
    {
        std::fprintf(stderr, "warning: %s\n", qPrintable(text));
        ++m_warnings;
    }

private:

    void WarnUnreadKeys(const CIniFile& ini, const SectionSpec& layout)
    {
        QStringList keys;
        ini.GetKeyNames(QString::fromLatin1(layout.section), keys);
        if (keys.size() > kMaxRecords)
            Warn(SkinTool::tr("[%1] has %2 keys; only records 1 to %3 are read")
                     .arg(QLatin1String(layout.section))
                     .arg(keys.size())
                     .arg(kMaxRecords));
        // Records are read from keys 1 up to the number of keys. With keys 1, 2 and 4 the count is
        // 3, so 4 is beyond it and gets a warning. Turning the number back into text catches
        // spellings such as "01", which parses as 1 but is not the key "1".
        for (const QString& k : keys) {
            bool ok = false;
            const int n = k.toInt(&ok);
            if (!ok || n < 1 || n > keys.size() || QString::number(n) != k)
                Warn(SkinTool::tr("[%1] key \"%2\" is never read: records are read from keys 1 to %3")
                         .arg(QLatin1String(layout.section), k)
                         .arg(keys.size()));
        }
    }

    // A bitmap of the package as the window loads it: its size, invalid (with why) when it does not load.
    QSize ImageSize(const QString& file, QString* why = nullptr)
    {
        // Results are kept by file name, failures with their reason included, so a bitmap that
        // many records share is loaded once. Each record that names a broken one can still give
        // its own warning.
        auto it = m_images.find(file);
        if (it == m_images.end()) {
            QString reason;
            const QImage image = SkinImage::Load(m_folder + file, &reason);
            it = m_images.insert(file, {image.isNull() ? QSize() : image.size(), reason});
        }
        if (why)
            *why = it->second;
        return it->first;
    }

    // An empty name gives found: false without a warning; only a name whose picture does not load
    // is reported. Building the value can therefore print and count a warning.
    QJsonValue FileValue(const SkinRecord& r, const QString& file)
    {
        QString why;
        const QSize size = file.isEmpty() ? QSize() : ImageSize(file, &why);
        if (!file.isEmpty() && !size.isValid())
            Warn(SkinTool::tr("[%1] %2: bitmap \"%3\" %4").arg(r.section, Label(r), file, why));
        return QJsonObject{{"file", file}, {"found", size.isValid()}};
    }

    static QString Label(const SkinRecord& r)
    {
        // The JSON counts records from 0 but the messages from 1, like the keys in the file: index
        // 0 is "record 1". A negative index marks the record of a section that has just one.
        return r.index >= 0 ? SkinTool::tr("record %1").arg(r.index + 1) : SkinTool::tr("record");
    }

    static QJsonValue ColourValue(COLORREF c)
    {
        if (c == CLR_NONE)
            return QJsonValue::Null;
        // A COLORREF keeps red in its lowest byte, so the parts are taken out one by one:
        // 0x00C08040 becomes "#4080C0". Each part is padded to two digits, so 5 is written as
        // "05".
        return QStringLiteral("#%1%2%3")
            .arg(GetRValue(c), 2, 16, QLatin1Char('0'))
            .arg(GetGValue(c), 2, 16, QLatin1Char('0'))
            .arg(GetBValue(c), 2, 16, QLatin1Char('0'))
            .toUpper();
    }

    void Print(const SkinRecord& r)
    {
        const SectionSpec& layout = SkinSection(r.section.toLatin1().constData());
        // Name and rect start as null so that each line has both keys, even for a section without
        // such fields. The loop below overwrites them where the layout has them.
        QJsonObject o{{"section", r.section},
                      {"index", r.index >= 0 ? QJsonValue(r.index) : QJsonValue::Null},
                      {"name", QJsonValue::Null},
                      {"rect", QJsonValue::Null}};
        for (const FieldSpec& f : layout.fields) {
            const QString key = QString::fromLatin1(f.name);
            switch (f.type) {
            case FieldType::Name:
            case FieldType::Text: o[key] = r.Str(f.name); break;
            case FieldType::File: o[key] = FileValue(r, r.Str(f.name)); break;
            case FieldType::Integer: o[key] = r.Int(f.name); break;
            case FieldType::Colour: o[key] = ColourValue(r.Colour(f.name)); break;
            case FieldType::TFlag:
            case FieldType::Enabled: o[key] = r.Flag(f.name); break;
            case FieldType::Orientation:
                o[key] = r.Flag(f.name) ? QStringLiteral("vertical") : QStringLiteral("horizontal");
                break;
            case FieldType::ScrollFiles: {
                QJsonArray files;
                for (const QString& file : r.Files(f.name))
                    files.append(FileValue(r, file));
                o[key] = files;
                break;
            }
            case FieldType::Rect: {
                // The rectangle is printed as it was read, also when it lies outside the
                // background; WarnOutside only adds a warning.
                const CRect rc = r.Rect(f.name);
                o[key] = QJsonArray{rc.left, rc.top, rc.right, rc.bottom};
                WarnOutside(r, rc);
                break;
            }
            }
        }
        WarnRecord(r);
        std::printf("%s\n", QJsonDocument(o).toJson(QJsonDocument::Compact).constData());
    }

    void WarnOutside(const SkinRecord& r, const CRect& rc)
    {
        // Without a loaded background there is nothing to measure against, so the check is left
        // out. Right and bottom are edges, not pixels: on a 250x84 background the rectangle
        // 0,0,250,84 still fits, and 0,0,251,84 does not.
        if (!m_background.isValid())
            return;
        if (rc.left < 0 || rc.top < 0 || rc.right > m_background.width() || rc.bottom > m_background.height())
            Warn(SkinTool::tr("[%1] %2: rectangle %3,%4,%5,%6 lies outside the %7x%8 background")
                     .arg(r.section, Label(r))
                     .arg(rc.left)
                     .arg(rc.top)
                     .arg(rc.right)
                     .arg(rc.bottom)
                     .arg(m_background.width())
                     .arg(m_background.height()));
    }

    void WarnRecord(const SkinRecord& r)
    {
        // Asked of every record, whatever its section. This and the strip below rely on Str giving
        // an empty string for a field that the section does not have.
        const QString name = r.Str("name");
        if (name != name.trimmed())
            Warn(SkinTool::tr("[%1] %2: name \"%3\" has leading or trailing spaces and will not match")
                     .arg(r.section, Label(r), name));
        if (r.raw.size() > kMaxRecord)
            Warn(SkinTool::tr("[%1] %2: record is %3 characters long; keep records to %4")
                     .arg(r.section, Label(r))
                     .arg(r.raw.size())
                     .arg(kMaxRecord));
        const QString strip = r.Str("strip");
        if (!strip.isEmpty()) {
            const QSize size = ImageSize(strip);
            // A strip 130 pixels wide leaves a remainder of 2 and is reported, while 128 passes.
            // One that did not load has no width to test and is passed over here.
            if (size.isValid() && size.width() % 4 != 0)
                Warn(SkinTool::tr("[%1] %2: strip \"%3\" is %4 pixels wide, not a multiple of 4")
                         .arg(r.section, Label(r), strip)
                         .arg(size.width()));
        }
    }

    QString m_folder;
    // Invalid until the Screen section has been read with a bitmap that loads.
    QSize m_background;
    // For each file name the size, invalid on failure, and the reason for the failure.
    QHash<QString, std::pair<QSize, QString>> m_images;
    int m_warnings = 0;
};

// From the moment the work folder exists, each return has to remove it first. The stages run in
// order: test that it is a ZIP, extract, load as the window does, then read the records again for
// printing. Failures in the first three end with status 2.
int Check(const QString& package)
{
    ConsoleUi ui;
    CZipArchive zip;
    const QString folder = SkinPackage::CreateWorkFolder();
    if (folder.isEmpty()) {
        std::fprintf(stderr, "skinrec-skin: %s\n", qPrintable(SkinTool::tr("cannot create a work folder in %1").arg(QDir::tempPath())));
        return 2;
    }
    // On a command line, the window's question about a multi-disk archive's last disk means
    // nothing: a file that is no ZIP is said to be none.
    if (zip.Open(QFileInfo(package).absoluteFilePath()) == CZipArchive::OpenResult::NoCentralDirectory) {
        std::fprintf(stderr, "skinrec-skin: %s\n", qPrintable(SkinTool::tr("%1: not a ZIP archive").arg(package)));
        SkinPackage::RemoveFolder(folder);
        return 2;
    }
    // The opening above was only a test. Extract is given the same archive object together with
    // the path, so the object is handed over closed.
    zip.Close();
    QString detail;
    if (!SkinPackage::Extract(zip, QFileInfo(package).absoluteFilePath(), folder, ui, nullptr, &detail)) {
        std::fprintf(stderr, "skinrec-skin: %s\n", qPrintable(detail));
        SkinPackage::RemoveFolder(folder);
        return 2;
    }
    // The window's own load tells what it cannot use.
    CSkinDialog window(ui);
    window.SetSkinFile(folder + QStringLiteral("Skin.ini"));
    window.LoadSkin();
    // For an unusable skin the problems are errors and no record is printed. For a usable one the
    // same list goes through checker.Warn below, and so counts towards status 1.
    if (!window.SkinUsable()) {
        for (const QString& problem : window.LoadProblems())
            std::fprintf(stderr, "error: %s\n", qPrintable(problem));
        SkinPackage::RemoveFolder(folder);
        return 2;
    }
    const CIniFile ini(folder + QStringLiteral("Skin.ini"));
    Checker checker(folder);
    for (const QString& problem : window.LoadProblems())
        checker.Warn(problem);
    for (const SectionSpec& layout : SkinSections())
        checker.Section(ini, layout);
    // Only now may the folder go: the checker loads bitmaps from it on demand while it prints.
    SkinPackage::RemoveFolder(folder);
    return checker.Warnings() > 0 ? 1 : 0;
}

int Ini(const QStringList& args)
{
    // The arguments come without the word ini, and main has made sure that there are two or three.
    // Three ask for a value, two for the key names. An absent key prints an empty line, and the
    // status is 0 in either case.
    const CIniFile ini(args[0]);
    if (args.size() == 3) {
        std::printf("%s\n", ini.GetString(args[1], args[2], QString()).toUtf8().constData());
    } else {
        QStringList names;
        ini.GetKeyNames(args[1], names);
        for (const QString& n : names)
            std::printf("%s\n", n.toUtf8().constData());
    }
    return 0;
}

int Preview(const QStringList& args)
{
    QCommandLineParser parser;
    const QCommandLineOption scale("scale", "", "N", "1"), hover("hover", "", "NAME"), down("down", "", "NAME");
    parser.addOptions({scale, hover, down});
    bool ok = false;
    // parse() skips its first entry as the program's name, so "preview" is put there; otherwise
    // the first real argument would be lost. If parsing fails, ok stays false and the help is
    // printed, as it is for a scale outside 1 to 8.
    const int factor = parser.parse(QStringList{"preview"} + args) ? parser.value(scale).toInt(&ok) : 0;
    if (!ok || factor < 1 || factor > 8 || parser.positionalArguments().size() != 2) {
        std::fputs(qPrintable(Help()), stderr);
        return 2;
    }
    const QFileInfo package(parser.positionalArguments()[0]);
    ConsoleUi ui;
    CSkinDialog window(ui);
    window.m_strPackageFolder = package.absolutePath();
    window.LoadSkinPackage(package.fileName());
    for (const QString& problem : window.LoadProblems())
        std::fprintf(stderr, "%s: %s\n", window.SkinUsable() ? "warning" : "error", qPrintable(problem));
    if (!window.SkinUsable()) {
        std::fprintf(stderr, "skinrec-skin: %s\n", qPrintable(SkinTool::tr("%1 gives no window background").arg(package.filePath())));
        return 1;
    }
    // The bool tells which state to set: true lights the button given by --hover, false presses
    // the one given by --down. Both can be used in one call. An unknown name ends with status 2
    // before a picture is written.
    for (const auto& [option, lit] : {std::pair{&hover, true}, std::pair{&down, false}}) {
        if (!parser.isSet(*option))
            continue;
        CSkinButton* button = window.FindButton(parser.value(*option));
        if (!button) {
            std::fprintf(stderr, "skinrec-skin: %s\n", qPrintable(SkinTool::tr("no button %1").arg(parser.value(*option))));
            return 2;
        }
        (lit ? button->m_bHover : button->m_bChecked) = true;
    }
    const QString out = parser.positionalArguments()[1];
    if (!window.RenderOffscreen(factor).save(out, "PNG")) {
        std::fprintf(stderr, "skinrec-skin: %s\n", qPrintable(SkinTool::tr("cannot write %1").arg(out)));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Nothing is shown, and no display is needed: previews are drawn offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CTranslations translations;
    translations.Install();
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(qPrintable(Help()), stdout);
        return 0;
    }
    // The counts include the command word. A command with the wrong number of arguments matches
    // none of these tests and falls through to the help and status 2.
    if (args.size() == 2 && args[0] == "check")
        return Check(args[1]);
    if ((args.size() == 3 || args.size() == 4) && args[0] == "ini")
        return Ini(args.mid(1));
    if (args.size() >= 3 && args[0] == "preview")
        return Preview(args.mid(1));
    std::fputs(qPrintable(Help()), stderr);
    return 2;
}
