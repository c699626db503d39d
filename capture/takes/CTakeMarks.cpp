/*
 * Keeps a take's marks sorted by frame and turns them into chapters, JSON and the text shown to
 * users. Marks made live and marks read back through FromJson or AddJson both go through Add, so
 * the same cap, name cleaning and ordering hold for each. Chapters relies on that order, since it
 * takes a mark's end from its neighbour.
 */
#include "capture/takes/CTakeMarks.h"

#include <QJsonObject>
#include <algorithm>

std::optional<TakeMark> CTakeMarks::Add(int64_t frame, QString name)
{
    if (m_marks.size() >= kMaxMarks)
        return std::nullopt;
    // A control character (a NUL cuts the name short in ID3 and WAV readers) counts as a space.
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    name = name.simplified();
    // Cut between characters, never between the two halves of one (an emoji would read as "?").
    qsizetype keep = std::min<qsizetype>(name.size(), kMaxNameLength);
    // With an emoji's halves at 199 and 200, keep drops from 200 to 199 and the whole emoji goes.
    if (keep < name.size() && name.at(keep).isLowSurrogate())
        --keep;
    name.truncate(keep);
    // The number counts marks kept, not places in time: with two marks there, an unnamed one
    // becomes "Mark 3" even if it sorts first.
    if (name.isEmpty())
        name = DefaultName(m_marks.size() + 1);
    // Marks come in time order, except a recorder's own made for a moment just gone.
    const auto at = std::upper_bound(m_marks.begin(), m_marks.end(), std::max<int64_t>(frame, 0),
                                     [](int64_t f, const TakeMark& m) { return f < m.frame; });
    // upper_bound puts a mark after those of the same frame, so equal marks stay in the order they
    // were added.
    return *m_marks.insert(at, TakeMark{std::max<int64_t>(frame, 0), name});
}

std::vector<CTakeMarks::Chapter> CTakeMarks::Chapters(int64_t totalFrames) const
{
    std::vector<Chapter> chapters;
    for (size_t i = 0; i < m_marks.size(); ++i) {
        if (m_marks[i].frame > totalFrames)
            break;
        // Marks at 0 and 44100 in a take of 66150 frames give 0 to 44100 and 44100 to 66150.
        const int64_t end = i + 1 < m_marks.size() ? std::min(m_marks[i + 1].frame, totalFrames) : totalFrames;
        chapters.push_back({m_marks[i].frame, end, m_marks[i].name});
    }
    return chapters;
}

QJsonObject CTakeMarks::ToJson(const TakeMark& mark)
{
    return QJsonObject{{QStringLiteral("frame"), qint64(mark.frame)}, {QStringLiteral("name"), mark.name}};
}

void CTakeMarks::AddJson(const QJsonObject& mark)
{
    // A missing or non-numeric frame reads as -1 and is dropped here, before Add would raise it to
    // 0.
    const qint64 frame = mark.value(QStringLiteral("frame")).toInteger(-1);
    if (frame >= 0)
        Add(frame, mark.value(QStringLiteral("name")).toString());
}

CTakeMarks CTakeMarks::FromJson(const QJsonArray& json)
{
    CTakeMarks marks;
    for (const QJsonValue& value : json)
        marks.AddJson(value.toObject());
    return marks;
}

QString CTakeMarks::Timestamp(int64_t frame)
{
    // Half of kRate rounds to the nearest millisecond: frame 44099 gives 1000 ms, where plain
    // division would give 999.
    const int64_t ms = (frame * 1000 + kRate / 2) / kRate;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

QString CTakeMarks::Spoken(int64_t frame)
{
    // Whole seconds, rounded down: frame 44099 is still "0:00".
    const int64_t s = frame / kRate;
    if (s >= 3600)
        return QStringLiteral("%1:%2:%3").arg(s / 3600).arg(s / 60 % 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString CTakeMarks::MarkedMessage(int64_t frame) { return tr("Marked %1").arg(Spoken(frame)); }

QString CTakeMarks::DefaultName(size_t number) { return tr("Mark %1").arg(number); }

QString CTakeMarks::NotRecordingMessage() { return tr("Nothing is being recorded: a mark needs a take."); }
