/*
 * Lists the folders that may hold skin packages in order of preference and picks the first with
 * the start-up package. The search runs anew on each call, so the answer follows changes of the
 * current folder and of the files on disk.
 */
#include "SkinLocations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace SkinLocations {

QStringList Candidates()
{
    QStringList out{QDir::currentPath()};
    const QString sub = QStringLiteral("/skinrec/skins");
    const QStringList data = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // The user's own folder comes first among the data folders.
    if (!data.isEmpty())
        out << data.first() + sub;
    // applicationDirPath needs an application object, so without one this folder is left out.
    if (QCoreApplication::instance())
        out << QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share") + sub);
    // Starts at 1 because the first data folder is already in the list.
    for (qsizetype i = 1; i < data.size(); ++i)
        out << data[i] + sub;
    // Keeps the first of equal entries, so the order of preference holds.
    out.removeDuplicates();
    return out;
}

namespace {

// The first folder that holds the start-up package; empty when none does.
QString HolderOfStartPackage()
{
    for (const QString& folder : Candidates())
        if (QFileInfo(folder + QLatin1Char('/') + kStartPackage).isFile())
            return folder;
    return QString();
}

} // namespace

QString WorkingFolder()
{
    const QString folder = HolderOfStartPackage();
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

QString NotFoundHint()
{
    if (!HolderOfStartPackage().isEmpty())
        return QString();
    return QStringLiteral("\n\n") + QCoreApplication::translate("SkinLocations", "%1 is in none of these folders:\n%2").arg(kStartPackage, Candidates().join(QLatin1Char('\n')));
}

} // namespace SkinLocations
