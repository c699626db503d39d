#pragma once
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// A moment of a take that someone marked: where on the take's own time line (frames written
// before it, pauses and skipped silence left out) and its name.
struct TakeMark {
    int64_t frame = 0;
    QString name;
    friend bool operator==(const TakeMark&, const TakeMark&) = default;
};

// The marks of one take, in time order, as its chapters are written from them.
class CTakeMarks {
    Q_DECLARE_TR_FUNCTIONS(CTakeMarks)

public:
    static constexpr int kRate = 44100;
    // The longest name kept (a line a script writes may be anything).
    static constexpr int kMaxNameLength = 200;
    // Marks a take keeps at most: one a second for over a day.
    static constexpr size_t kMaxMarks = 100000;

    // Adds a mark; an empty name becomes "Mark N". Returns the mark as kept (none past kMaxMarks).
    std::optional<TakeMark> Add(int64_t frame, QString name);
    const std::vector<TakeMark>& List() const { return m_marks; }
    bool Empty() const { return m_marks.empty(); }
    size_t Count() const { return m_marks.size(); }
    void Clear() { m_marks.clear(); }
    // The marks that lie within a take of that many frames, each with the frame it ends on (the
    // next mark's, the last the take's end).
    struct Chapter {
        int64_t start = 0, end = 0;
        QString name;
    };
    std::vector<Chapter> Chapters(int64_t totalFrames) const;

    // A mark as the take's journal notes it: {"frame": N, "name": "…"}.
    static QJsonObject ToJson(const TakeMark& mark);
    // Adds the mark that object notes, if it is one.
    void AddJson(const QJsonObject& mark);
    static CTakeMarks FromJson(const QJsonArray& json);

    // "HH:MM:SS.mmm", as Vorbis comments state a chapter's start.
    static QString Timestamp(int64_t frame);
    // "12:34" (or "1:02:03"), as a mark is announced.
    static QString Spoken(int64_t frame);
    static QString MarkedMessage(int64_t frame);
    static QString DefaultName(size_t number);
    static QString NotRecordingMessage();

private:
    std::vector<TakeMark> m_marks;
};
