/*
 * Writes small ini files into a temporary folder and checks what CIniFile reads back: a table of
 * single lookups first, then the length limit, a missing file and the listing of key and section
 * names. The fixture's Write puts the bytes on disk and hands back a reader for them. The folder
 * belongs to the fixture, so each test starts with an empty one.
 */
#include "QtPrinters.h"
#include "skin/CIniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    CIniFile Write(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("Skin.ini"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        // Closing flushes the buffered bytes; the reader opened on the same path next could
        // otherwise find the file short or empty.
        f.close();
        return CIniFile(path);
    }
    QTemporaryDir m_dir;
};

// The file is raw bytes, so a row can hold text that is not valid UTF-8, while section and key are
// plain Latin-1 names.
struct Case {
    const char* what;
    QByteArray file;
    const char* section;
    const char* key;
    QString expected;
};

TEST_F(IniFileTest, ReadsValuesAsTheProfileReaderDoes)
{
    // No row's file contains this text, so getting it back means the key was not found, which
    // keeps "absent" apart from a value that is present but empty.
    const QString absent = QStringLiteral("(default)");
    // Quotes go only as a matching pair around the whole value: "x, y" loses both, while "x' and a
    // lone " stay as they are.
    const std::vector<Case> cases = {
        {"names match in any case", "[Screen]\nMain=back.bmp\n", "SCREEN", "main", "back.bmp"},
        {"first section of a name wins", "[A]\nk=1\n[a]\nk=2\nj=3\n", "a", "k", "1"},
        {"a later twin section is never searched", "[A]\nk=1\n[a]\nj=3\n", "A", "j", absent},
        {"first key of a name wins", "[A]\nk=1\nK=2\n", "A", "k", "1"},
        {"lines, names and values are trimmed", "  [ A ]  \n\t k \t=  v v \t\n", "A", "k", "v v"},
        {"value is all after the first =", "[A]\na=b=c\n", "A", "a", "b=c"},
        {"double quotes dropped", "[A]\nk=\"x, y\"\n", "A", "k", "x, y"},
        {"single quotes dropped", "[A]\nk='x'\n", "A", "k", "x"},
        {"unmatched quotes stay", "[A]\nk=\"x'\n", "A", "k", "\"x'"},
        {"a lone quote stays", "[A]\nk=\"\n", "A", "k", "\""},
        {"quoted empty", "[A]\nk=\"\"\n", "A", "k", ""},
        {"inner quotes stay", "[A]\nk=a\"b\"\n", "A", "k", "a\"b\""},
        {"comments are not stripped from values", "[A]\nk=1 ;x\n", "A", "k", "1 ;x"},
        {"; starts a comment line", "[A]\n;k=2\n", "A", ";k", absent},
        {"# has no meaning", "[A]\n#k=3\n", "A", "#k", "3"},
        {"a line without = is no key", "[A]\nk\n", "A", "k", absent},
        {"keys before any header are unreadable", "k=1\n[A]\n", "A", "k", absent},
        {"[abc without ] is no header", "[A]\n[abc\nk=1\n", "A", "k", "1"},
        {"the name ends at the last ]", "[A]x]\nk=1\n", "A]x", "k", "1"},
        {"CRLF line ends", "[A]\r\nk=1\r\nj=2\r\n", "A", "j", "2"},
        {"CR line ends", "[A]\rk=1\rj=2", "A", "j", "2"},
        {"last line without a line end", "[A]\nk=last", "A", "k", "last"},
        {"byte-order mark skipped", "\xEF\xBB\xBF[A]\nk=1\n", "A", "k", "1"},
        {"UTF-8 text", "[A]\nk=caf\xC3\xA9\n", "A", "k", QStringLiteral("caf\u00E9")},
        {"Latin-1 where not UTF-8", "[A]\nk=caf\xE9\n", "A", "k", QStringLiteral("caf\u00E9")},
        {"empty value is empty, not the default", "[A]\nk=\n", "A", "k", ""},
        {"missing section", "[A]\nk=1\n", "B", "k", absent},
        {"missing key", "[A]\nk=1\n", "A", "j", absent},
        {"vertical tab and form feed are white space", "[A]\nk=\v1\f\n", "A", "k", "1"},
    };
    for (const Case& c : cases) {
        const CIniFile ini = Write(c.file);
        EXPECT_EQ(ini.GetString(QString::fromLatin1(c.section), QString::fromLatin1(c.key), absent), c.expected)
            << c.what;
    }
}

TEST_F(IniFileTest, LongValuesAreCutAt2047)
{
    const CIniFile ini = Write("[A]\nk=" + QByteArray(3000, 'x') + "\n");
    EXPECT_EQ(ini.GetString("A", "k").size(), 2047);
}

TEST_F(IniFileTest, MissingFileGivesTheDefault)
{
    const CIniFile ini(m_dir.filePath("nothing.ini"));
    EXPECT_EQ(ini.GetString("A", "k", "d"), "d");
    // The stale entry shows that a failed listing still empties the caller's list.
    QStringList names{"stale"};
    EXPECT_FALSE(ini.GetKeyNames("A", names));
    EXPECT_TRUE(names.isEmpty());
}

TEST_F(IniFileTest, KeyNamesListOnlyKeyLinesOfTheFirstSection)
{
    // Key names come trimmed and in file order, so " 5 = x" gives 5. An empty value still counts,
    // as 2 does, and a repeated 1 is listed twice. 9 belongs to the twin section and stays out.
    const CIniFile ini = Write("[B]\nx=1\n[A]\n1=a\n\n;c=1\nnoeq\n2=\n 5 = x\n1=again\n[a]\n9=z\n");
    QStringList names;
    EXPECT_TRUE(ini.GetKeyNames("a", names));
    EXPECT_EQ(names, (QStringList{"1", "2", "5", "1"}));
    EXPECT_FALSE(ini.GetKeyNames("C", names));

    QStringList sections;
    EXPECT_TRUE(ini.GetSectionNames(sections));
    // The twin [a] adds no second entry; the first spelling, A, stands for both.
    EXPECT_EQ(sections, (QStringList{"B", "A"}));
}

} // namespace
