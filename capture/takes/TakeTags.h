#pragma once
#include <QDateTime>
#include <QString>

// What every take is tagged with, in each format's own way: its file's base name as title (a
// take into a descriptor the caller opened, which has no name of its own, is titled as a take
// started then would be named), the day it was recorded and the program that wrote it.
struct TakeTags {
    QString title, date, encoder;

    static TakeTags For(const QString& path, const QDateTime& when);
    // Whether the path names a descriptor that the caller opened (/dev/stdout, /dev/fd/N,
    // /proc/self/fd/N), through any links.
    static bool NamesDescriptor(QString path);
};
