#include "capture/takes/CTakeJournal.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A note is a few hundred bytes (an older one some 60 more a mark); anything much larger is not
// one of ours.
constexpr qint64 kMaxNoteBytes = 8 * 1024 * 1024;
constexpr int kMaxNotes = 1000;
// A mark's line: its name (200 characters at most, each up to six bytes as JSON writes it) and
// its frame. What the most marks a take keeps take, and no more, is read.
constexpr qint64 kMaxMarkLineBytes = 2048;
constexpr qint64 kMaxMarksBytes = qint64(CTakeMarks::kMaxMarks) * kMaxMarkLineBytes;

QString MarksFile(const QString& note)
{
    QString marks = note;
    if (marks.endsWith(QLatin1String(".json")))
        marks.chop(5);
    return marks + QStringLiteral(".marks");
}

// Lines a kill cut short, or that are not ours, are passed over.
void ReadMarks(const QString& path, CTakeMarks& marks)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    qint64 read = 0;
    while (read < kMaxMarksBytes && marks.Count() < CTakeMarks::kMaxMarks && !file.atEnd()) {
        const QByteArray line = file.readLine(kMaxMarkLineBytes);
        read += line.size();
        if (line.isEmpty())
            break;
        if (!line.endsWith('\n'))
            continue;
        marks.AddJson(QJsonDocument::fromJson(line).object());
    }
}

} // namespace

QString CTakeJournal::Folder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset variable reads as empty, which is not absolute, so it takes the same fallback as a
    // relative path.
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/skinrec");
}

namespace {

QByteArray NoteText(const CTakeJournal::Entry& entry)
{
    QJsonObject json{
        {QStringLiteral("path"), entry.path},
        {QStringLiteral("format"), entry.format},
        {QStringLiteral("kbps"), entry.kbps},
        {QStringLiteral("start"), entry.start.toString(Qt::ISODate)},
        {QStringLiteral("pid"), qint64(entry.pid)},
        {QStringLiteral("host"), entry.host},
        {QStringLiteral("device"), QString::number(entry.device)},
        {QStringLiteral("inode"), QString::number(entry.inode)},
        {QStringLiteral("headerOffset"), qint64(entry.headerOffset)},
        {QStringLiteral("headerBytes"), qint64(entry.headerBytes)},
    };
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

// The note written whole, and read back: a full disk can leave a note empty that was said to be
// written, and only one read back counts.
bool WriteNote(const QString& note, const QByteArray& text, QString* why)
{
    QSaveFile file(note);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        *why = file.errorString();
        return false;
    }
    QFile back(note);
    if (!back.open(QIODevice::ReadOnly) || back.read(text.size() + 1) != text) {
        *why = CTakeJournal::tr("it could not be written whole");
        return false;
    }
    return true;
}

} // namespace

bool CTakeJournal::AddMark(const Entry& entry, const TakeMark& mark, QString* why)
{
    if (entry.note.isEmpty())
        return false;
    QByteArray line = QJsonDocument(CTakeMarks::ToJson(mark)).toJson(QJsonDocument::Compact) + '\n';
    // One write of a line this short reaches the file whole, or, on a full disk, a piece of it.
    const int fd = ::open(QFile::encodeName(MarksFile(entry.note)).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // A piece that a full disk left is ended first, or this line would read as its tail.
    struct stat st;
    char last = '\n';
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n')
        line.prepend('\n');
    const ssize_t n = ::write(fd, line.constData(), size_t(line.size()));
    const int writeError = errno;
    ::close(fd);
    if (n != line.size()) {
        *why = n < 0 ? QString::fromLocal8Bit(std::strerror(writeError)) : tr("it could not be written whole");
        return false;
    }
    return true;
}

bool CTakeJournal::Add(Entry& entry, QString* why)
{
    const QString folder = Folder();
    if (!QDir().mkpath(folder)) {
        *why = tr("the folder cannot be made");
        return false;
    }
    entry.note = folder + QStringLiteral("/take-") + QUuid::createUuid().toString(QUuid::WithoutBraces)
                 + QStringLiteral(".json");
    if (!WriteNote(entry.note, NoteText(entry), why)) {
        QFile::remove(entry.note);
        entry.note.clear();
        return false;
    }
    return true;
}

void CTakeJournal::Forget(const QString& path)
{
    // The paths are compared as plain text, so the caller must pass the same absolute form that
    // was noted. List returns a copy, so removing files during the loop is harmless.
    for (const Entry& entry : List())
        if (entry.path == path)
            Remove(entry.note);
}

void CTakeJournal::Remove(const QString& note)
{
    if (note.isEmpty())
        return;
    QFile::remove(MarksFile(note));
    QFile::remove(note);
}

std::vector<CTakeJournal::Entry> CTakeJournal::List()
{
    std::vector<Entry> entries;
    const QDir folder(Folder());
    const QStringList names =
        folder.entryList({QStringLiteral("take-*.json")}, QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QString& name : names) {
        if (int(entries.size()) >= kMaxNotes)
            break;
        Entry entry;
        entry.note = folder.filePath(name);
        QFile file(entry.note);
        if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxNoteBytes) {
            const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
            entry.path = json.value(QStringLiteral("path")).toString();
            entry.format = json.value(QStringLiteral("format")).toString();
            entry.kbps = json.value(QStringLiteral("kbps")).toInt();
            entry.start = QDateTime::fromString(json.value(QStringLiteral("start")).toString(), Qt::ISODate);
            entry.pid = json.value(QStringLiteral("pid")).toInteger();
            entry.host = json.value(QStringLiteral("host")).toString();
            entry.device = json.value(QStringLiteral("device")).toString().toULongLong();
            entry.inode = json.value(QStringLiteral("inode")).toString().toULongLong();
            entry.headerOffset = json.value(QStringLiteral("headerOffset")).toInteger();
            entry.headerBytes = json.value(QStringLiteral("headerBytes")).toInteger();
            entry.marks = CTakeMarks::FromJson(json.value(QStringLiteral("marks")).toArray());
            ReadMarks(MarksFile(entry.note), entry.marks);
            if (!QDir::isAbsolutePath(entry.path) || entry.headerOffset < 0 || entry.headerBytes < 0)
                entry.path.clear();
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}
