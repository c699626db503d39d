#pragma once
#include "capture/takes/CTakeMarks.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

// What a take's chapters are made of in each format, from its marks (CChapterWriter puts them
// into the file). Times are on the take's own time line; a chapter ends where the next begins,
// the last with the take.
class CChapterPieces {
public:
    // Vorbis comments number chapters with three digits: 001 to 999, or 000 to 999 for a take of
    // 1000 marks; marks past that are left out of those formats.
    static constexpr size_t kMaxVorbisChapters = 1000;

    // ID3v2 (version 3 or 4) CHAP frames, start and end in ms with a TIT2 name each, and a CTOC
    // table of contents (a table of tables past 255 chapters).
    static QByteArray Id3ChapterFrames(const CTakeMarks& marks, int64_t totalFrames, int id3Version);
    // CHAPTER001=HH:MM:SS.mmm and CHAPTER001NAME=… comments.
    static std::vector<QByteArray> VorbisChapterComments(const CTakeMarks& marks, int64_t totalFrames);
    // A "cue " chunk of sample offsets and a LIST adtl chunk of labl names.
    static QByteArray WavCueChunks(const CTakeMarks& marks, int64_t totalFrames);
    // An Audacity label file: "start<TAB>end<TAB>name" a line, in seconds with 6 decimals.
    static QByteArray AudacityLabels(const CTakeMarks& marks, int64_t totalFrames);
};
