#pragma once
#include <QDateTime>
#include <QString>

// Where takes go and what they are called when nobody says: the folder last used (remembered in
// the program's settings, under $XDG_CONFIG_HOME/skinrec), else the music folder (XDG_MUSIC_DIR
// from the environment, else from user-dirs.dirs, else ~/Music), else home; and
// "Recording YYYY-MM-DD HH-MM-SS.EXT" in the user's language (no colons), never the name of a file already there.
namespace TakeFiles {

QString SuggestName(const QString& folder, const QString& extension,
                    const QDateTime& when = QDateTime::currentDateTime());
// The folder for a new take; the music folder is made when it is missing.
QString DefaultFolder();
void RememberFolder(const QString& folder);
// DefaultFolder() joined with a suggested name.
QString DefaultPath(const QString& extension);
// The take format last chosen in the window (its command-line word: "mp3", "flac", …), for the
// next run and for takes started from outside; empty when none was.
QString RememberedFormat();
void RememberFormat(const QString& key);
// A length as m:ss (whole seconds, rounded down).
QString MinutesSeconds(double seconds);

} // namespace TakeFiles
