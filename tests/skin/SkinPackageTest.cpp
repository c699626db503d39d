/*
 * Unpacks archives built on the spot and compares what reaches the disk, and which message boxes
 * come up, with what each test expects. The fixture lays out one temporary root with the packages
 * in one folder and the work folder inside another, so that a write one level too high lands where
 * it can be seen. Its tests share one archive object, one scripted UI and one work folder, so a
 * test that unpacks repeatedly clears the boxes and remakes the folder where it needs a fresh
 * start. The work folder tests stand apart from the fixture and steer CreateWorkFolder through
 * TMPDIR, which they set just around the call.
 */
#include "CScriptedPlatformUi.h"
#include "QtPrinters.h"
#include "ZipBuilder.h"
#include "skin/SkinPackage.h"

#include <QDir>
#include <QDirIterator>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Every file under a folder, relative to it.
QStringList Tree(const QString& folder)
{
    QStringList out;
    // Hidden brings in dot files and System brings in broken symbolic links, so a stray entry of
    // either kind still shows. Links are listed but not entered, as FollowSymlinks is not given.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order. Sorting is by character code, so capitals come before small
    // letters, and expected lists have to be written that way: "Skin.ini", then "back.bmp".
    out.sort();
    return out;
}

// A file that is missing or cannot be opened reads as empty, so comparing with non-empty content
// also proves that the file is there.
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
        // Parent of the work folder: a member that climbs one level ends up here, beside "work".
        m_outside = m_root.filePath("outside");
        m_packages = m_root.filePath("packages");
        QDir().mkpath(m_outside);
        QDir().mkpath(m_packages);
        // The closing slash matters, because the tests append member names straight to m_work.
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

    // Declared first and so destroyed last: the archive object is gone before the folder that
    // holds its packages is deleted.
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

    // Nothing already there is ever written over, not even a member of the same name.
    ZipBuilder().Add("back.bmp", "new").Write(Package("Red.zip"));
    // The work folder is deliberately not emptied in between, so the one member of this package
    // meets the 5000-byte file from the first unpack.
    EXPECT_FALSE(Extract(Package("Red.zip")));
    EXPECT_EQ(Messages(), QStringList{"Extract failed"});
    EXPECT_EQ(Read(m_work + "back.bmp"), QByteArray(5000, 'b'));
}

TEST_F(SkinPackageTest, EmptyArchiveUnpacksNothingQuietly)
{
    // An archive with no members is still a valid one, unlike the file of zero bytes in the next
    // test, which fails to open.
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
    // Taken before the file is opened again, since Truncate empties it at once.
    const QByteArray whole = Read(Package("Cut.zip"));
    QFile cut(Package("Cut.zip"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The closing record is 22 bytes long when it carries no comment, so cutting 40 also bites
    // into the directory entries before it.
    cut.write(whole.left(whole.size() - 40)); // the central directory's end is gone
    cut.close();

    const QString& question = SkinPackage::NoCentralDirectory();
    for (const char* name : {"Text.zip", "Zero.zip", "Cut.zip"}) {
        // Boxes pile up over the calls, so without this the second name would also see the first
        // one's messages.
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
    // The question comes once for the first attempt and once more after each Yes, so two Yes and a
    // No make three questions before the failure is reported.
    m_ui.m_yesNoAnswers = {IDYES, IDYES, IDNO};
    EXPECT_FALSE(Extract(Package("Text.zip")));
    EXPECT_EQ(Messages(), (QStringList{question, question, question, "Open failed"}));

    // A missing file fails at once, without the question.
    m_ui.m_boxes.clear();
    EXPECT_FALSE(Extract(Package("Missing.zip")));
    EXPECT_EQ(Messages(), QStringList{"Open failed"});
    EXPECT_TRUE(Tree(m_work).isEmpty());
}

// Runs the body with the current folder and $TMPDIR pointing at scratch folders of its own, so
// that a write relative to either shows up.
class ScratchCwdAndTmp {
public:
    // The old folder and the old TMPDIR are saved in the initialisers, before the body changes
    // either one.
    explicit ScratchCwdAndTmp(const QString& root)
        : m_cwd(root + "/cwd"), m_tmp(root + "/tmp"), m_oldCwd(QDir::currentPath()), m_oldTmp(qgetenv("TMPDIR"))
    {
        QDir().mkpath(m_cwd);
        QDir().mkpath(m_tmp);
        QDir::setCurrent(m_cwd);
        qputenv("TMPDIR", QFile::encodeName(m_tmp));
    }
    ~ScratchCwdAndTmp()
    {
        QDir::setCurrent(m_oldCwd);
        // A null value means that the variable was not set at all, which differs from set but
        // empty, so it is removed again rather than set to nothing.
        if (m_oldTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_oldTmp);
    }
    QStringList Written() const { return Tree(m_cwd) + Tree(m_tmp); }

private:
    QString m_cwd, m_tmp, m_oldCwd;
    QByteArray m_oldTmp;
};

TEST_F(SkinPackageTest, HostileMembersAreRefusedAndNothingLeavesTheFolder)
{
    // A local of the test body, so the process has left the scratch folder before the fixture
    // deletes the root around it.
    ScratchCwdAndTmp scratch(m_root.path());
    struct Hostile {
        const char* what;
        ZipBuilder zip;
        QStringList inside; // what the work folder holds afterwards; just "ok.bmp" when refused
    };
    const QStringList refused{"ok.bmp"};
    std::vector<Hostile> cases;
    const auto add = [&](const char* what, const QByteArray& name, QStringList inside) {
        // The good member goes first, which shows that unpacking had begun and that a refusal
        // keeps what was already written.
        cases.push_back({what, ZipBuilder().Add("ok.bmp", "1").AddRaw(name, "x"), std::move(inside)});
    };
    add("parent reference", "../evil.txt", refused);
    // The first ".." only cancels "a"; the second one leaves the work folder.
    add("deep parent reference", "a/../../evil.txt", refused);
    add("backslash parent", "..\\evil.txt", refused);
    add("deep backslash parent", "a\\..\\..\\evil.txt", refused);
    // Points into a folder that exists and can be written, so a write there would succeed and be
    // noticed.
    add("absolute name", (m_outside + "/evil.txt").toUtf8(), refused);
    add("backslash absolute name", "\\evil.txt", refused);
    add("empty name", "", refused);
    add("only a dot", ".", refused);
    // Common Linux file systems stop at 255 bytes for one name.
    add("very long name", QByteArray(4096, 'a'), refused);
    // Names that some path APIs read as something else are plain names here.
    add("resource prefix", ":x", {":x", "ok.bmp"});
    add("resource scheme", "qrc:x", {"ok.bmp", "qrc:x"});
    // No home folder is put in: a folder really called "~" is made. It sorts after "ok.bmp", as
    // its character code is above the letters.
    add("home folder", "~/x", {"ok.bmp", "~", "~/x"});
    // The "." steps drop out, which leaves a/x.
    add("dotted inside", "./a/./x", {"a", "a/x", "ok.bmp"});
    cases.push_back({"symbolic link", ZipBuilder().Add("ok.bmp", "1").AddSymlink("link", m_outside), refused});
    // Were the link made, the last member would pass through it and land in m_outside.
    cases.push_back({"link then write through it",
                     ZipBuilder().Add("ok.bmp", "1").AddSymlink("link", m_outside).Add("link/evil.txt", "x"),
                     refused});
    cases.push_back({"same name twice", ZipBuilder().Add("ok.bmp", "1").AddRaw("ok.bmp", "2"), refused});

    for (auto& c : cases) {
        // Existing files are not written over, so the ok.bmp of the previous case would make this
        // one fail for the wrong reason.
        QDir(m_work).removeRecursively();
        QDir().mkpath(m_work);
        m_ui.m_boxes.clear();
        ASSERT_TRUE(c.zip.Write(Package("Hostile.zip"))) << c.what;
        // The expected tree decides the rest: exactly "ok.bmp" stands for a refusal with one
        // message, and a longer list for a quiet success.
        const bool isRefused = c.inside == refused;
        EXPECT_EQ(Extract(Package("Hostile.zip")), !isRefused) << c.what;
        EXPECT_EQ(Messages(), isRefused ? QStringList{"Extract failed"} : QStringList{}) << c.what;
        // The members before a bad one were written; nothing else exists anywhere.
        EXPECT_EQ(Tree(m_work), c.inside) << c.what;
        // Prefixing a sorted list keeps it sorted, and "work" itself comes before everything under
        // it.
        QStringList outside{"work"};
        for (const QString& f : c.inside)
            outside << "work/" + f;
        EXPECT_EQ(Tree(m_outside), outside) << c.what;
        EXPECT_EQ(Read(m_work + "ok.bmp"), "1") << c.what;
        EXPECT_EQ(scratch.Written(), QStringList{}) << c.what;
        // The root also holds the packages and scratch folders, so it is probed for this one name
        // instead of being listed.
        EXPECT_FALSE(QFile::exists(m_root.filePath("evil.txt"))) << c.what;
        EXPECT_FALSE(m_zip.IsOpen());
    }
}

TEST_F(SkinPackageTest, SizeAndCountCapsStopTheUnpack)
{
    // 65 MiB of zeros deflates to almost nothing.
    ZipBuilder().Add("a.bmp", "1").Add("bomb.bmp", QByteArray(65 * 1024 * 1024, '\0')).Write(Package("Bomb.zip"));
    // The package itself is small, so what stops it has to be the unpacked size and not the size
    // of the file.
    EXPECT_LT(QFileInfo(Package("Bomb.zip")).size(), 1024 * 1024);
    EXPECT_FALSE(Extract(Package("Bomb.zip")));
    EXPECT_EQ(Messages(), QStringList{"Extract failed"});
    EXPECT_EQ(Tree(m_work), QStringList{"a.bmp"}); // the partial member is removed

    QDir(m_work).removeRecursively();
    QDir().mkpath(m_work);
    m_ui.m_boxes.clear();
    ZipBuilder many;
    // Members f0000 to f1000, one more than are let through; the first 1000 stay on the disk after
    // the failure.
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
    // The mask drops the file type bits and leaves the permissions: everything for the owner,
    // nothing for group and others.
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

TEST(SkinWorkFolder, WhatAKilledRunLeftIsRemovedAndDeepTreesToo)
{
    QTemporaryDir tmp;
    // A process that has ended, and one that runs.
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    // Read while the process object still counts as running; once it has finished, processId()
    // gives 0.
    const qint64 endedPid = ended.processId();
    // Waiting also collects the ended child. Until then its number would still belong to a
    // process.
    ASSERT_TRUE(ended.waitForFinished());
    const QString dead = tmp.filePath(QStringLiteral("skinrec-skin-%1-AbC123").arg(endedPid));
    // The parent of this test run serves as a process that is alive and is not the caller itself.
    const QString alive = tmp.filePath(QStringLiteral("skinrec-skin-%1-XyZ789").arg(::getppid()));
    const QString other = tmp.filePath("skinrec-skin-notanumber-1");
    for (const QString& f : {dead, alive, other})
        ASSERT_TRUE(QDir().mkpath(f));
    // The dead run's tree is deeper than any path the system takes whole.
    const QByteArray cwd = QFile::encodeName(QDir::currentPath());
    // Built by stepping down one folder at a time, because 30 names of 200 bytes and their slashes
    // make about 6000 bytes, above the 4096 that Linux takes in one path.
    ASSERT_EQ(::chdir(QFile::encodeName(dead).constData()), 0);
    for (int i = 0; i < 30; ++i) {
        const QByteArray step(200, char('a' + i % 26));
        ASSERT_EQ(::mkdir(step.constData(), 0700), 0);
        ASSERT_EQ(::chdir(step.constData()), 0);
        ::close(::open("x.bmp", O_WRONLY | O_CREAT, 0600));
    }
    ASSERT_EQ(::chdir(cwd.constData()), 0);

    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString fresh = SkinPackage::CreateWorkFolder();
    qunsetenv("TMPDIR");

    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_TRUE(QFileInfo::exists(alive));
    EXPECT_TRUE(QFileInfo::exists(other));
    EXPECT_TRUE(fresh.startsWith(tmp.filePath(QStringLiteral("skinrec-skin-%1-").arg(QCoreApplication::applicationPid()))));
    SkinPackage::RemoveFolder(fresh);
    // RemoveFolder does not ask whether the process in the name still runs; that matters just to
    // the sweep made while creating a folder. The path also comes without a closing slash here.
    SkinPackage::RemoveFolder(alive);
    EXPECT_FALSE(QFileInfo::exists(alive));
}

} // namespace
