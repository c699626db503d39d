#include "QtPrinters.h"
#include "ScopedHome.h"
#include "platform/TakeFiles.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

TEST(TakeFiles, NamesCarryTheTimeWithoutColonsAndNeverAnExistingFile)
{
    QTemporaryDir dir;
    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    EXPECT_EQ(TakeFiles::SuggestName(dir.path(), "mp3", when), "Recording 2026-03-04 05-06-07.mp3");
    QStringList taken;
    for (int i = 0; i < 3; ++i) {
        const QString name = TakeFiles::SuggestName(dir.path(), "mp3", when);
        EXPECT_FALSE(name.contains(':'));
        EXPECT_FALSE(taken.contains(name));
        taken << name;
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
    }
    EXPECT_EQ(taken, (QStringList{"Recording 2026-03-04 05-06-07.mp3", "Recording 2026-03-04 05-06-07 (2).mp3",
                                  "Recording 2026-03-04 05-06-07 (3).mp3"}));
    // Another extension is another name.
    EXPECT_EQ(TakeFiles::SuggestName(dir.path(), "flac", when), "Recording 2026-03-04 05-06-07.flac");
}

// The name is in the user's language, and no translation can make it a path or put a colon in it.
TEST(TakeFiles, NamesAreTranslatedAndStayOneFileName)
{
    struct Translator : QTranslator {
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            return QLatin1String(context) == "TakeFiles" && QLatin1String(source) == "Recording %1"
                       ? QStringLiteral("../Take: %1")
                       : QString();
        }
        bool isEmpty() const override { return false; }
    } translator;
    QCoreApplication::installTranslator(&translator);
    QTemporaryDir dir;
    const QString name = TakeFiles::SuggestName(dir.path(), "ogg", QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(name, "..-Take- 2026-03-04 05-06-07.ogg");
}

TEST(TakeFiles, TheLastFolderElseTheMusicFolderMadeIfMissing)
{
    QTemporaryDir home;
    const ScopedHome scoped(home.path());
    QDir().mkpath(home.filePath(".config"));
    QFile dirs(home.filePath(".config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_MUSIC_DIR=\"$HOME/Songs\"\n");
    dirs.close();

    EXPECT_EQ(TakeFiles::DefaultFolder(), home.filePath("Songs"));
    EXPECT_TRUE(QFileInfo(home.filePath("Songs")).isDir());
    QDir().mkpath(home.filePath("takes"));
    TakeFiles::RememberFolder(home.filePath("takes"));
    EXPECT_EQ(TakeFiles::DefaultFolder(), home.filePath("takes"));
    EXPECT_TRUE(QFileInfo::exists(home.filePath(".config/skinrec/skinrec.conf")));
    EXPECT_TRUE(TakeFiles::DefaultPath("mp3").startsWith(home.filePath("takes/Recording ")));
    // A remembered folder that is gone gives way to the music folder.
    QDir(home.filePath("takes")).removeRecursively();
    EXPECT_EQ(TakeFiles::DefaultFolder(), home.filePath("Songs"));
}

// The music folder as the user's folders have it: XDG_MUSIC_DIR from the environment first,
// then from user-dirs.dirs, each "$HOME/…" or absolute; a relative one names no folder of the
// user's and is passed over, as the user-dirs tools do.
TEST(TakeFiles, TheMusicFolderFromTheEnvironmentBeforeTheUserDirsFile)
{
    const struct {
        const char* environment; // nullptr: not set
        const char* file;        // the line in user-dirs.dirs; nullptr: no file
        const char* folder;      // under the home; "/…": absolute
    } rows[] = {
        {nullptr, nullptr, "Music"},
        {nullptr, "XDG_MUSIC_DIR=\"$HOME/Songs\"", "Songs"},
        {"/ABS/Env Music", "XDG_MUSIC_DIR=\"$HOME/Songs\"", "/ABS/Env Music"},
        {"$HOME/Env", "XDG_MUSIC_DIR=\"$HOME/Songs\"", "Env"},
        {"$HOME", "XDG_MUSIC_DIR=\"$HOME/Songs\"", ""},
        {"/ABS/trailing/", nullptr, "/ABS/trailing"},
        {"", "XDG_MUSIC_DIR=\"$HOME/Songs\"", "Songs"},
        {"Relative", "XDG_MUSIC_DIR=\"$HOME/Songs\"", "Songs"},
        {"~/Tilde", "XDG_MUSIC_DIR=\"$HOME/Songs\"", "Songs"},
        {"$HOMEWORK", nullptr, "Music"},
        {"Relative", nullptr, "Music"},
        {nullptr, "XDG_MUSIC_DIR=\"Relative\"", "Music"},
    };
    const QByteArray old = qgetenv("XDG_MUSIC_DIR");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_MUSIC_DIR");
    // A relative folder would be made here.
    QTemporaryDir here;
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(here.path());
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.environment ? r.environment : "(unset)") + " / " + (r.file ? r.file : "(no file)"));
        QTemporaryDir home;
        const ScopedHome scoped(home.path());
        if (r.file) {
            QDir().mkpath(home.filePath(".config"));
            QFile dirs(home.filePath(".config/user-dirs.dirs"));
            ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
            dirs.write(QByteArray("# written by hand\n") + r.file + "\n");
        }
        QString environment = QString::fromUtf8(r.environment ? r.environment : "");
        environment.replace("/ABS", home.filePath("abs"));
        if (r.environment)
            qputenv("XDG_MUSIC_DIR", environment.toUtf8());
        else
            qunsetenv("XDG_MUSIC_DIR");
        QString folder = QString::fromUtf8(r.folder);
        folder = folder.startsWith(u'/') ? QString(folder).replace("/ABS", home.filePath("abs"))
                 : folder.isEmpty()      ? home.path()
                                         : home.filePath(folder);
        EXPECT_EQ(TakeFiles::DefaultFolder(), folder);
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_TRUE(QDir(here.path()).isEmpty());
    }
    QDir::setCurrent(cwd);
    if (wasSet)
        qputenv("XDG_MUSIC_DIR", old);
    else
        qunsetenv("XDG_MUSIC_DIR");
}

} // namespace
