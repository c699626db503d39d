/*
 * Turns a take's marks into the bytes that carry its chapters in an ID3v2 tag, in Vorbis comments,
 * in WAV chunks and in a plain label text. Each builder asks the marks for their chapters over the
 * take's length and appends to byte arrays in memory; no file is touched and no state is kept
 * between calls. A size stands before what it counts, so it is either computed from the number of
 * chapters or taken from a body built first. A take without chapters gives an empty result.
 */
#include "capture/takes/CChapterPieces.h"

#include "capture/takes/ByteOrder.h"

#include <algorithm>

namespace {

using ByteOrder::PutBE32;
using ByteOrder::PutLE32;
using ByteOrder::SyncSafe;

// Half the rate is added before the division, so the time is rounded to the nearest millisecond
// rather than down.
int64_t Ms(int64_t frame) { return (frame * 1000 + CTakeMarks::kRate / 2) / CTakeMarks::kRate; }


// An ID3v2 frame: its id, its size (v2.4 syncsafe), no flags.
QByteArray Id3Frame(const char* id, const QByteArray& body, int version)
{
    QByteArray frame(id, 4);
    // The size leaves out the ten header bytes. A body of 200 bytes is written 00 00 01 48 in
    // version 4, but 00 00 00 C8 in version 3.
    PutBE32(frame, version >= 4 ? SyncSafe(uint32_t(body.size())) : uint32_t(body.size()));
    frame.append(2, '\0');
    return frame + body;
}

QByteArray Id3Title(const QString& name, int version)
{
    // UTF-16 with its byte-order mark, as the takes' other text frames.
    QByteArray body(1, '\x01');
    body.append("\xFF\xFE", 2);
    // A character outside the basic plane is two QChars and goes out as its surrogate pair, low
    // byte first as the mark above announces.
    for (const QChar c : name) {
        body.append(char(c.unicode() & 0xFF));
        body.append(char(c.unicode() >> 8));
    }
    body.append(2, '\0');
    return Id3Frame("TIT2", body, version);
}

} // namespace

QByteArray CChapterPieces::Id3ChapterFrames(const CTakeMarks& marks, int64_t totalFrames, int id3Version)
{
    const std::vector<CTakeMarks::Chapter> chapters = marks.Chapters(totalFrames);
    if (chapters.empty())
        return {};
    QByteArray frames;
    std::vector<QByteArray> ids;
    for (size_t i = 0; i < chapters.size(); ++i) {
        // The ids must differ within the tag, since the tables below refer to their chapters by
        // them.
        const QByteArray id = "chp" + QByteArray::number(qulonglong(i + 1));
        ids.push_back(id);
        QByteArray body = id + '\0';
        PutBE32(body, uint32_t(Ms(chapters[i].start)));
        PutBE32(body, uint32_t(Ms(chapters[i].end)));
        PutBE32(body, 0xFFFFFFFFu); // no byte offsets: the times count
        PutBE32(body, 0xFFFFFFFFu);
        body += Id3Title(chapters[i].name, id3Version);
        frames += Id3Frame("CHAP", body, id3Version);
    }
    // A table holds 255 entries at most: past that, a top-level table of tables.
    const auto toc = [&](const QByteArray& id, bool top, const std::vector<QByteArray>& children) {
        QByteArray body = id + '\0';
        body.append(char(top ? 0x03 : 0x01)); // top-level, ordered
        body.append(char(children.size()));
        for (const QByteArray& child : children)
            body += child + '\0';
        return Id3Frame("CTOC", body, id3Version);
    };
    if (ids.size() <= 255)
        return frames + toc("toc", true, ids);
    std::vector<QByteArray> tables;
    // 600 chapters give toc1 and toc2 with 255 entries each and toc3 with 90; the top table then
    // lists these three.
    for (size_t from = 0; from < ids.size(); from += 255) {
        const QByteArray id = "toc" + QByteArray::number(qulonglong(tables.size() + 1));
        tables.push_back(id);
        frames += toc(id, false, {ids.begin() + std::ptrdiff_t(from), ids.begin() + std::ptrdiff_t(std::min(ids.size(), from + 255))});
    }
    return frames + toc("toc", true, tables);
}

std::vector<QByteArray> CChapterPieces::VorbisChapterComments(const CTakeMarks& marks, int64_t totalFrames)
{
    std::vector<CTakeMarks::Chapter> chapters = marks.Chapters(totalFrames);
    if (chapters.size() > kMaxVorbisChapters)
        chapters.resize(kMaxVorbisChapters);
    // Only a start at 000 lets a thousandth chapter keep three digits.
    const size_t first = chapters.size() > 999 ? 0 : 1;
    std::vector<QByteArray> comments;
    for (size_t i = 0; i < chapters.size(); ++i) {
        const QByteArray key = "CHAPTER" + QByteArray::number(qulonglong(first + i)).rightJustified(3, '0');
        comments.push_back(key + '=' + CTakeMarks::Timestamp(chapters[i].start).toLatin1());
        comments.push_back(key + "NAME=" + chapters[i].name.toUtf8());
    }
    return comments;
}

QByteArray CChapterPieces::WavCueChunks(const CTakeMarks& marks, int64_t totalFrames)
{
    const std::vector<CTakeMarks::Chapter> chapters = marks.Chapters(totalFrames);
    if (chapters.empty())
        return {};
    QByteArray cue("cue ", 4);
    // The count takes 4 bytes and each point 24, so three chapters give 76.
    PutLE32(cue, uint32_t(4 + 24 * chapters.size()));
    PutLE32(cue, uint32_t(chapters.size()));
    QByteArray adtl("adtl", 4);
    for (size_t i = 0; i < chapters.size(); ++i) {
        const uint32_t frame = uint32_t(std::min<int64_t>(chapters[i].start, 0xFFFFFFFF));
        PutLE32(cue, uint32_t(i + 1)); // its id
        PutLE32(cue, frame);           // its place in the play order
        cue.append("data", 4);
        PutLE32(cue, 0);
        PutLE32(cue, 0);
        PutLE32(cue, frame);
        const QByteArray text = chapters[i].name.toUtf8() + '\0';
        adtl.append("labl", 4);
        // "Solo" is 5 bytes with its closing zero, so the size here is 9; the pad byte that
        // follows is left out of it but counted in the LIST's size.
        PutLE32(adtl, uint32_t(4 + text.size()));
        PutLE32(adtl, uint32_t(i + 1));
        adtl += text;
        if (text.size() & 1)
            adtl.append('\0');
    }
    QByteArray list("LIST", 4);
    PutLE32(list, uint32_t(adtl.size()));
    return cue + list + adtl;
}

QByteArray CChapterPieces::AudacityLabels(const CTakeMarks& marks, int64_t totalFrames)
{
    QByteArray out;
    for (const CTakeMarks::Chapter& c : marks.Chapters(totalFrames)) {
        // A tab in the name would start another field. The name is filled in last, so a "%1"
        // within it stays as it is.
        const QString name = QString(c.name).replace(QLatin1Char('\t'), QLatin1Char(' '));
        out += QStringLiteral("%1\t%2\t%3\n")
                   .arg(double(c.start) / CTakeMarks::kRate, 0, 'f', 6)
                   .arg(double(c.end) / CTakeMarks::kRate, 0, 'f', 6)
                   .arg(name)
                   .toUtf8();
    }
    return out;
}

