/*
 * Makes a take's tags from its path and a time. A path that leads to a descriptor would give a
 * title like "stdout", so its title is made from the time instead.
 */
#include "capture/takes/TakeTags.h"

#include "platform/About.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

TakeTags TakeTags::For(const QString& path, const QDateTime& when)
{
    const QString title = NamesDescriptor(path)
                              ? QCoreApplication::translate("TakeFiles", "Recording %1", "a new take's file name")
                                    .arg(when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")))
                              : QFileInfo(path).completeBaseName();
    return {title, when.toString(QStringLiteral("yyyy-MM-dd")), QStringLiteral("skinrec ") + ProgramVersion()};
}

bool TakeTags::NamesDescriptor(QString path)
{
    static const QRegularExpression descriptor(QStringLiteral("^/(dev/(stdin|stdout|stderr|fd/\\d+)|proc/(self|\\d+)/fd/\\d+)$"));
    // Each link is tested before it is followed. A path that is no link yields an empty target and
    // ends the loop; the limit ends circles of links.
    for (int hops = 0; hops < 16 && !path.isEmpty(); ++hops) {
        if (descriptor.match(QDir::cleanPath(path)).hasMatch())
            return true;
        path = QFileInfo(path).symLinkTarget();
    }
    return false;
}
