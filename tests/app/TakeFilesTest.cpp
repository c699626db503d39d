#include "QtPrinters.h"
#include "ScopedHome.h"
#include "platform/TakeFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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

} // namespace
