/*
 * Follows skin text from single fields to whole sections: NextToken, ParseRect, ParseColor and
 * AtoI first, then ParseRecord with a section's layout, then ReadNumberedRecords over a file.
 * NextToken and ParseRect take fields off the front of the string they are given, so the order of
 * calls within a test matters. The repeat of the last field, shown first on NextToken, is what
 * later fills short records.
 */
#include "QtPrinters.h"
#include "skin/CSkinDescription.h"
#include "skin/SkinFields.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(NextToken, TakesFieldsAsTheRecordGrammarSays)
{
    QString rest = QStringLiteral("BUTTON_PLAY ,  play.bmp,1,  2 ,3");
    EXPECT_EQ(NextToken(rest), "BUTTON_PLAY "); // the space before a comma stays
    EXPECT_EQ(rest, "play.bmp,1,  2 ,3");        // spaces after it are dropped
    EXPECT_EQ(NextToken(rest), "play.bmp");
    EXPECT_EQ(NextToken(rest), "1");
    EXPECT_EQ(NextToken(rest), "2 ");
    EXPECT_EQ(NextToken(rest), "3");
    // With no comma left the text is returned but not used up, so a loop that waits for an empty
    // rest would never end here.
    EXPECT_EQ(NextToken(rest), "3"); // the last field repeats
    EXPECT_EQ(rest, "3");

    QString trailing = QStringLiteral("a, b  ");
    NextToken(trailing);
    EXPECT_EQ(trailing, "b");
    EXPECT_EQ(NextToken(trailing), "b");

    QString empty;
    EXPECT_EQ(NextToken(empty), "");
}

TEST(ParseRect, ConvertsFourFieldsAsIntegers)
{
    // Each field converts as AtoI does: x30 has no leading digits and gives 0, 40px stops at the p
    // and gives 40. What follows the fourth comma is left for the next call.
    QString rest = QStringLiteral("10, -20,x30,40px,tail");
    EXPECT_EQ(ParseRect(rest), (CRect{10, -20, 0, 40}));
    EXPECT_EQ(rest, "tail");
}

TEST(ParseColor, ReadsRrggbbIntoAColourReference)
{
    // The text has red in its high byte, a COLORREF in its low one, so the bytes swap: 16711680 is
    // 0xFF0000 and gives red, 255 gives blue. Only the low 24 bits count, which makes -1 white and
    // 0x1FF0000 red. Empty text gives CLR_NONE, but text without a number gives black.
    const std::vector<std::pair<QString, COLORREF>> cases = {
        {"0xFF00FF", RGB(255, 0, 255)}, {"0x0000FF", RGB(0, 0, 255)}, {"0x00FF00", RGB(0, 255, 0)},
        {"16711680", RGB(255, 0, 0)},   {"255", RGB(0, 0, 255)},     {"0XabCdEf", RGB(0xAB, 0xCD, 0xEF)},
        {"", CLR_NONE},                 {"zebra", RGB(0, 0, 0)},     {"0x", RGB(0, 0, 0)},
        {"-1", RGB(255, 255, 255)},     {"0x1FF0000", RGB(255, 0, 0)}, {" 0x10", RGB(0, 0, 0x10)},
        {"12abc", RGB(0, 0, 12)},
    };
    for (const auto& [text, colour] : cases)
        EXPECT_EQ(ParseColor(text), colour) << text.toStdString();
}

TEST(AtoI, ReadsLikeC)
{
    // A sign must touch its digits: "- 5" gives 0.
    const std::vector<std::pair<const char*, int>> cases = {
        {"10", 10}, {"  -7", -7}, {"+3x", 3}, {"abc", 0}, {"", 0}, {"12 34", 12}, {"\t9", 9}, {"- 5", 0}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(AtoI(QString::fromLatin1(text)), value) << text;
}

class NumberedSectionTest : public ::testing::Test {
protected:
    CIniFile Write(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("Skin.ini"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        return CIniFile(path);
    }
    QStringList Names(const std::vector<SkinRecord>& records)
    {
        QStringList out;
        // Joins name and position, as in "A@0", so one list comparison checks both.
        for (const SkinRecord& r : records)
            out << QStringLiteral("%1@%2").arg(r.Str("name")).arg(r.index);
        return out;
    }
    QTemporaryDir m_dir;
};

TEST_F(NumberedSectionTest, EmptyRecordsAreSkippedAndPositionsCloseUp)
{
    // Key 2 is empty and yields no record, so C takes position 1 although its key is 3.
    const CIniFile ini = Write("[BUTTONINFO]\n1=A,a.bmp,0,0,1,1,tip,F\n2=\n3=C,c.bmp,0,0,1,1,tip,T\n");
    const auto records = ReadNumberedRecords(ini, SkinSection("BUTTONINFO"));
    EXPECT_EQ(Names(records), (QStringList{"A@0", "C@1"}));
    EXPECT_TRUE(records[1].Flag("twoState"));
}

TEST_F(NumberedSectionTest, OnlyKeysOneToNAreRead)
{
    // Three keys make N = 3, so 1, 2 and 3 are looked up. 3 is missing here and is not taken from
    // BUTTONINFO2, and 5 lies past N.
    const CIniFile ini = Write("[BUTTONINFO]\n1=A\n2=B\n5=E\n[BUTTONINFO2]\n3=C\n");
    EXPECT_EQ(Names(ReadNumberedRecords(ini, SkinSection("BUTTONINFO"))), (QStringList{"A@0", "B@1"}));

    // Keys out of order still count by number: N = 3 reads 1, 2, 3.
    const CIniFile shuffled = Write("[LABELINFO]\n3=C\nx=X\n1=A\n");
    // x counts towards N though it is no number; key 2 is missing, so C moves up to position 1.
    EXPECT_EQ(Names(ReadNumberedRecords(shuffled, SkinSection("LABELINFO"))), (QStringList{"A@0", "C@1"}));
}

TEST_F(NumberedSectionTest, ShortRecordsRepeatTheirLastField)
{
    // The text ends at 40, the rectangle's last number, so tip and twoState both receive "40", and
    // as a flag that reads false.
    const SkinRecord button = ParseRecord(SkinSection("BUTTONINFO"), "BUTTON_PLAY,play.bmp,10,20,30,40");
    EXPECT_EQ(button.Rect("rect"), (CRect{10, 20, 30, 40}));
    EXPECT_EQ(button.Str("tip"), "40");
    EXPECT_FALSE(button.Flag("twoState"));

    const SkinRecord name = ParseRecord(SkinSection("BUTTONINFO"), "BUTTON_PLAY ,play.bmp,1,2,3,4");
    EXPECT_EQ(name.Str("name"), "BUTTON_PLAY ");
}

TEST_F(NumberedSectionTest, FlagsAreCaseSensitive)
{
    // The word that sets a flag depends on the field: True for checked, TRUE for enabled, Vertical
    // for orientation. It must match exactly, so another case, an inner space or an extra letter
    // reads as false.
    const auto& option = SkinSection("OPTIONINFO");
    EXPECT_TRUE(ParseRecord(option, "O,o.bmp,0,0,1,1,tip,F,True").Flag("checked"));
    EXPECT_FALSE(ParseRecord(option, "O,o.bmp,0,0,1,1,tip,F,true").Flag("checked"));
    EXPECT_FALSE(ParseRecord(option, "O,o.bmp,0,0,1,1,tip,F,").Flag("checked"));

    const auto& edit = SkinSection("EDITBOXINFO");
    EXPECT_TRUE(ParseRecord(edit, "E,0,0,1,1,0xFFFFFF,0,0,TRUE").Flag("enabled"));
    for (const char* text : {"True", "T RUE", "TRUEX", "FALSE"})
        EXPECT_FALSE(ParseRecord(edit, QStringLiteral("E,0,0,1,1,0xFFFFFF,0,0,") + text).Flag("enabled")) << text;

    const auto& slider = SkinSection("SLIDERINFO");
    EXPECT_TRUE(ParseRecord(slider, "S,c.bmp,t.bmp,a.bmp,0,0,1,1,Vertical,5,tip").Flag("orientation"));
    EXPECT_FALSE(ParseRecord(slider, "S,c.bmp,t.bmp,a.bmp,0,0,1,1,vertical,5,tip").Flag("orientation"));
}

TEST_F(NumberedSectionTest, RecordsKeepEveryFieldInOrder)
{
    // Seven colours follow the strip; the last is the plain decimal 4, hence a blue of 4. Six
    // scroll files are given for seven places, so th.bmp fills the last two.
    const SkinRecord combo = ParseRecord(
        SkinSection("COMBOBOXINFO"),
        "COMBO_FORMAT,1,2,3,4,drop.bmp,0xFF0000,0x00FF00,0x0000FF,1,2,3,4,t.bmp,u.bmp,ua.bmp,d.bmp,da.bmp,th.bmp");
    EXPECT_EQ(combo.Str("strip"), "drop.bmp");
    EXPECT_EQ(combo.Colour("editBackground"), RGB(255, 0, 0));
    EXPECT_EQ(combo.Colour("listSelTextColour"), RGB(0, 0, 4));
    EXPECT_EQ(combo.Files("scroll"),
              (QStringList{"t.bmp", "u.bmp", "ua.bmp", "d.bmp", "da.bmp", "th.bmp", "th.bmp"}));

    // A record past 259 characters is read whole.
    const QString tip(400, QLatin1Char('x'));
    // The T after the 400-character tip shows that the fields behind a long one are still reached.
    const SkinRecord longOne = ParseRecord(SkinSection("BUTTONINFO"), "B,b.bmp,0,0,1,1," + tip + ",T");
    EXPECT_EQ(longOne.Str("tip"), tip);
    EXPECT_TRUE(longOne.Flag("twoState"));

    // The whole value of a single-record section is one field, commas and all.
    EXPECT_EQ(ParseRecord(SkinSection("Screen"), "back, ground.bmp").Str("file"), "back, ground.bmp");
}

} // namespace
