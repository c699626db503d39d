#pragma once
#include <QString>
#include <QStringList>

// Where the skin packages are. The working folder is the current folder when it holds the
// start-up package, as in a skin author's folder or the build tree; otherwise the first folder
// that holds it of: the user's own skins ($XDG_DATA_HOME/skinrec/skins), the skins installed
// beside the program (../share/skinrec/skins), and those of the system's data folders.
namespace SkinLocations {

inline const QString kStartPackage = QStringLiteral("Blue.skn");

// Every folder looked in, in order.
QStringList Candidates();
// The working folder; the current folder when none holds the start-up package.
QString WorkingFolder();
// What to add to "Open failed" when no folder holds the start-up package: the folders searched.
QString NotFoundHint();

} // namespace SkinLocations
