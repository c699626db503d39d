#include "CScriptedPlatformUi.h"
#include "QtPrinters.h"
#include "ZipBuilder.h"
#include "skin/SkinPackage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Every file under a folder, relative to it.
QStringList Tree(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SkinPackageTest : public ::testing::Test {
protected:
    SkinPackageTest()
    {
        // The work folder lives in a temporary folder of the test's own.
        m_root.setAutoRemove(true);
        m_outside = m_root.filePath("outside");
        m_packages = m_root.filePath("packages");
        QDir().mkpath(m_outside);
        QDir().mkpath(m_packages);
        m_work = m_root.filePath("outside/work/");
        QDir().mkpath(m_work);
    }

    QString Package(const char* name) const { return m_packages + "/" + name; }

    bool Extract(const QString& package) { return SkinPackage::Extract(m_zip, package, m_work, m_ui, nullptr); }

    QStringList Messages() const
    {
        QStringList out;
        for (const auto& b : m_ui.m_boxes)
            out << b.text;
        return out;
    }

    QTemporaryDir m_root;
    QString m_outside, m_packages, m_work;
    CZipArchive m_zip;
    CScriptedPlatformUi m_ui;
};

TEST_F(SkinPackageTest, UnpacksEveryMemberWithItsStoredName)
{
    ZipBuilder()
        .Add("Skin.ini", "[Screen]\nMain=back.bmp\n")
        .Add("back.bmp", QByteArray(5000, 'b'))
        .AddFolder("extra/")
        .Add("extra/deep.bmp", "d")
        .Write(Package("Blue.skn"));
    EXPECT_TRUE(Extract(Package("Blue.skn")));
    EXPECT_TRUE(m_ui.m_boxes.empty());
    EXPECT_EQ(Tree(m_work), (QStringList{"Skin.ini", "back.bmp", "extra", "extra/deep.bmp"}));
    EXPECT_EQ(Read(m_work + "back.bmp"), QByteArray(5000, 'b'));
    EXPECT_FALSE(m_zip.IsOpen());

    // Unpacking again overwrites members of the same name and leaves other files.
    QFile stray(m_work + "stray.txt");
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    ZipBuilder().Add("back.bmp", "new").Write(Package("Red.zip"));
    EXPECT_TRUE(Extract(Package("Red.zip")));
    EXPECT_EQ(Read(m_work + "back.bmp"), "new");
    EXPECT_TRUE(QFile::exists(m_work + "stray.txt"));
}

TEST_F(SkinPackageTest, EmptyArchiveUnpacksNothingQuietly)
{
    ZipBuilder().Write(Package("Empty.zip"));
    EXPECT_TRUE(Extract(Package("Empty.zip")));
    EXPECT_TRUE(m_ui.m_boxes.empty());
    EXPECT_TRUE(Tree(m_work).isEmpty());
}

TEST_F(SkinPackageTest, OpenFailuresAskOrReportAsTheyShould)
{
    QFile text(Package("Text.zip"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is not a zip archive at all\n");
    text.close();
    QFile empty(Package("Zero.zip"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    ZipBuilder().Add("Skin.ini", QByteArray(20000, 's')).Add("b.bmp", QByteArray(3000, 'x')).Write(Package("Cut.zip"));
    const QByteArray whole = Read(Package("Cut.zip"));
    QFile cut(Package("Cut.zip"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
    cut.write(whole.left(whole.size() - 40)); // the central directory's end is gone
    cut.close();

    const QString& question = SkinPackage::kNoCentralDirectory;
    for (const char* name : {"Text.zip", "Zero.zip", "Cut.zip"}) {
        m_ui.m_boxes.clear();
        EXPECT_FALSE(Extract(Package(name))) << name;
        EXPECT_EQ(Messages(), (QStringList{question, "Open failed"})) << name;
        EXPECT_EQ(m_ui.m_boxes[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(m_ui.m_boxes[0].icon, MsgIcon::Stop);
        EXPECT_EQ(m_ui.m_boxes[1].icon, MsgIcon::Stop);
        EXPECT_EQ(m_ui.m_boxes[0].caption, "skinrec");
    }

    // Yes tries again, as often as answered.
    m_ui.m_boxes.clear();
    m_ui.m_yesNoAnswers = {IDYES, IDYES, IDNO};
    EXPECT_FALSE(Extract(Package("Text.zip")));
    EXPECT_EQ(Messages(), (QStringList{question, question, question, "Open failed"}));

    // A missing file fails at once, without the question.
    m_ui.m_boxes.clear();
    EXPECT_FALSE(Extract(Package("Missing.zip")));
    EXPECT_EQ(Messages(), QStringList{"Open failed"});
    EXPECT_TRUE(Tree(m_work).isEmpty());
}

TEST_F(SkinPackageTest, HostileMembersAreRefusedAndNothingLeavesTheFolder)
{
    struct Hostile {
        const char* what;
        ZipBuilder zip;
    };
    std::vector<Hostile> cases;
    cases.push_back({"parent reference", ZipBuilder().Add("ok.bmp", "1").Add("../evil.txt", "x")});
    cases.push_back({"deep parent reference", ZipBuilder().Add("ok.bmp", "1").Add("a/../../evil.txt", "x")});
    cases.push_back({"backslash parent", ZipBuilder().Add("ok.bmp", "1").Add("..\\evil.txt", "x")});
    cases.push_back({"absolute name", ZipBuilder().Add("ok.bmp", "1").Add(m_outside + "/evil.txt", "x")});
    cases.push_back({"symbolic link", ZipBuilder().Add("ok.bmp", "1").AddSymlink("link", m_outside)});
    cases.push_back({"link then write through it",
                     ZipBuilder().Add("ok.bmp", "1").AddSymlink("link", m_outside).Add("link/evil.txt", "x")});

    for (auto& c : cases) {
        QDir(m_work).removeRecursively();
        QDir().mkpath(m_work);
        m_ui.m_boxes.clear();
        ASSERT_TRUE(c.zip.Write(Package("Hostile.zip"))) << c.what;
        EXPECT_FALSE(Extract(Package("Hostile.zip"))) << c.what;
        EXPECT_EQ(Messages(), QStringList{"Extract failed"}) << c.what;
        // The members before the bad one were written; nothing else exists anywhere.
        EXPECT_EQ(Tree(m_work), QStringList{"ok.bmp"}) << c.what;
        EXPECT_EQ(Tree(m_outside), (QStringList{"work", "work/ok.bmp"})) << c.what;
        EXPECT_FALSE(QFile::exists(m_root.filePath("evil.txt"))) << c.what;
        EXPECT_FALSE(m_zip.IsOpen());
    }
}

TEST_F(SkinPackageTest, SizeAndCountCapsStopTheUnpack)
{
    // 65 MiB of zeros deflates to almost nothing.
    ZipBuilder().Add("a.bmp", "1").Add("bomb.bmp", QByteArray(65 * 1024 * 1024, '\0')).Write(Package("Bomb.zip"));
    EXPECT_LT(QFileInfo(Package("Bomb.zip")).size(), 1024 * 1024);
    EXPECT_FALSE(Extract(Package("Bomb.zip")));
    EXPECT_EQ(Messages(), QStringList{"Extract failed"});
    EXPECT_EQ(Tree(m_work), QStringList{"a.bmp"}); // the partial member is removed

    QDir(m_work).removeRecursively();
    QDir().mkpath(m_work);
    m_ui.m_boxes.clear();
    ZipBuilder many;
    for (int i = 0; i < 1001; ++i)
        many.Add(QStringLiteral("f%1").arg(i, 4, 10, QLatin1Char('0')), "x");
    ASSERT_TRUE(many.Write(Package("Many.zip")));
    EXPECT_FALSE(Extract(Package("Many.zip")));
    EXPECT_EQ(Messages(), QStringList{"Extract failed"});
    EXPECT_EQ(Tree(m_work).size(), 1000);
}

TEST(SkinWorkFolder, IsFreshPrivateAndRemovedWhole)
{
    QTemporaryDir tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString a = SkinPackage::CreateWorkFolder();
    const QString b = SkinPackage::CreateWorkFolder();
    qunsetenv("TMPDIR");

    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.endsWith('/'));
    EXPECT_TRUE(a.startsWith(tmp.path() + "/"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(a).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // A read-only file and a subfolder go with it.
    QDir(a).mkpath("sub");
    QFile ro(a + "sub/ro.bmp");
    ASSERT_TRUE(ro.open(QIODevice::WriteOnly));
    ro.close();
    QFile::setPermissions(a + "sub/ro.bmp", QFile::ReadOwner);
    SkinPackage::RemoveFolder(a);
    SkinPackage::RemoveFolder(b);
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_FALSE(QFileInfo::exists(b));
    EXPECT_TRUE(Tree(tmp.path()).isEmpty());
}

} // namespace
