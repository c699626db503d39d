#pragma once
#include <QDateTime>
#include <QFileInfo>
#include <QString>

#include "platform/About.h"

// What every take is tagged with, in each format's own way: its file's base name as title, the
// day it was recorded and the program that wrote it.
struct TakeTags {
    QString title, date, encoder;

    static TakeTags For(const QString& path, const QDateTime& when)
    {
        return {QFileInfo(path).completeBaseName(), when.toString(QStringLiteral("yyyy-MM-dd")),
                QStringLiteral("skinrec ") + ProgramVersion()};
    }
};
