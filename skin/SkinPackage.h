#pragma once
#include "CZipArchive.h"
#include "platform/IPlatformUi.h"

#include <QCoreApplication>
#include <QString>

// Skin packages are unpacked into a fresh private folder for each load and removed after it.
namespace SkinPackage {

inline QString NoCentralDirectory()
{
    return QCoreApplication::translate("SkinPackage",
                                       "The central directory was not found. If you're opening a multi-disk archive, "
                                       "make sure you have inserted the last disk. Retry?");
}
inline QString OpenFailed() { return QCoreApplication::translate("SkinPackage", "Open failed"); }
inline QString ExtractFailed() { return QCoreApplication::translate("SkinPackage", "Extract failed"); }

// A new empty folder only this user can read, in the system's temporary folder, named for this
// process; its path ends in "/". Empty when none could be made. Folders that runs which are gone
// left there (killed mid-load) are removed first.
QString CreateWorkFolder();

// How far an unpack got: every member, none (the file is no ZIP archive, or it could not be
// opened at all), or the members before one that could not be unpacked.
enum class Unpacked { Whole, NotZip, NotOpened, Partly };

// Unpacks every member of the package into folder, asking nothing; why, when given, gets the
// unpacker's reason when not whole.
Unpacked Unpack(CZipArchive& zip, const QString& package, const QString& folder, QString* why = nullptr);
// What went wrong, said of the package as "it": "it is not a valid ZIP archive (why)"; empty
// when it unpacked whole.
QString Fault(Unpacked result, const QString& why);

// Unpacks every member of the package into folder, reporting failures through ui with the
// unpacker's own messages (the retry question for a file that is no ZIP archive).
// Returns true when every member was unpacked; detail, when given, says why not, and fault
// says it as Fault does. openHint, when given, follows "Open failed" in its message.
bool Extract(CZipArchive& zip, const QString& package, const QString& folder, IPlatformUi& ui, QWidget* owner,
             QString* detail = nullptr, const QString& openHint = QString(), QString* fault = nullptr);

// Removes a work folder with everything in it.
void RemoveFolder(const QString& folder);

} // namespace SkinPackage
