#include "TakeFiles.h"

#include "RememberedChoices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cstdint>

namespace TakeFiles {

namespace {

const QString kFolderKey = QStringLiteral("takes/folder");
const QString kFormatKey = QStringLiteral("takes/format");

QSettings Settings() { return RememberedChoices::Store(); }

// A user folder as the user-dirs format writes one: "$HOME/…" or an absolute path. Anything
// else names no folder of the user's (a relative one would land wherever the program runs).
QString UserFolder(QString value)
{
    if (value == QLatin1String("$HOME") || value.startsWith(QLatin1String("$HOME/")))
        value.replace(0, 5, QDir::homePath());
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

// The environment's XDG_MUSIC_DIR, else user-dirs.dirs's (Qt reads that), else ~/Music.
QString MusicFolder()
{
    if (const QString set = UserFolder(qEnvironmentVariable("XDG_MUSIC_DIR")); !set.isEmpty())
        return set;
    if (const QString listed = UserFolder(QStandardPaths::writableLocation(QStandardPaths::MusicLocation));
        !listed.isEmpty())
        return listed;
    return QDir::home().filePath(QStringLiteral("Music"));
}

} // namespace

QString SuggestName(const QString& folder, const QString& extension, const QDateTime& when)
{
    // In the user's language; a translation can never put the file in another folder.
    const QString stem = QCoreApplication::translate("TakeFiles", "Recording %1", "a new take's file name")
                             .arg(when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")))
                             .replace(u'/', u'-')
                             .replace(u':', u'-');
    const QDir dir(folder);
    QString name = stem + u'.' + extension;
    for (int n = 2; QFileInfo::exists(dir.filePath(name)); ++n)
        name = QStringLiteral("%1 (%2).%3").arg(stem).arg(n).arg(extension);
    return name;
}

QString DefaultFolder()
{
    const QString last = Settings().value(kFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString music = MusicFolder();
    if (QDir().mkpath(music))
        return music;
    return QDir::homePath();
}

void RememberFolder(const QString& folder) { Settings().setValue(kFolderKey, folder); }

QString DefaultPath(const QString& extension)
{
    const QString folder = DefaultFolder();
    return QDir(folder).filePath(SuggestName(folder, extension));
}

QString RememberedFormat() { return Settings().value(kFormatKey).toString(); }

void RememberFormat(const QString& key) { Settings().setValue(kFormatKey, key); }

QString MinutesSeconds(double seconds)
{
    const int64_t whole = int64_t(std::max(0.0, seconds));
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

} // namespace TakeFiles
