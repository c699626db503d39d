#pragma once
#include "capture/takes/CTakeMarks.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// Writes a take's marks into its finished file as the format's own chapters:
//   MP3:  ID3v2 CHAP frames (start and end in ms, a TIT2 name) and a CTOC table of contents;
//   Ogg Vorbis, Opus, FLAC: Vorbis comments CHAPTER001=HH:MM:SS.mmm and CHAPTER001NAME=…;
//   WAV:  a "cue " chunk after the sound and a LIST adtl chunk with a labl name for each point.
// The writers keep kRoomBytes free in their headers (ID3 padding, Opus and Vorbis comment
// padding) so that the chapters usually go in place. When they do not fit, the file is copied
// once beside itself with a larger header and then put in its place: the take is never left
// half rewritten. Chapters already in the file are replaced.
class CChapterWriter {
    Q_DECLARE_TR_FUNCTIONS(CChapterWriter)

public:
    static constexpr size_t kRoomBytes = 4096;

    // The file at path (open as fd, read and write) gets the chapters of a take of totalFrames.
    // False with error set when it cannot; the file is then as it was.
    static bool PutIn(const QString& formatKey, int fd, const QString& path, const CTakeMarks& marks,
                      int64_t totalFrames, QString* error);

    // The cue points and names of a WAV file (our own reader): frame and name.
    static std::vector<TakeMark> ReadWavCues(int fd);

    // The label file beside a take: "TAKE.txt".
    static QString LabelsPath(const QString& takePath);
    // Writes it; an existing file there is never replaced (false, error says why).
    static bool WriteLabels(const QString& takePath, const CTakeMarks& marks, int64_t totalFrames, QString* error);

private:
    static bool PutInMp3(int fd, const QString& path, const CTakeMarks& marks, int64_t totalFrames, QString* error);
    static bool PutInFlac(int fd, const QString& path, const CTakeMarks& marks, int64_t totalFrames, QString* error);
    static bool PutInOgg(int fd, const QString& path, const CTakeMarks& marks, int64_t totalFrames, QString* error);
    static bool PutInWav(int fd, const CTakeMarks& marks, int64_t totalFrames, QString* error);
    // Writes a copy of the file at path beside it, made by write (given the descriptor of the
    // copy), syncs it and puts it in the file's place.
    static bool Replace(int fd, const QString& path, const std::function<bool(int out)>& write, QString* error);
    static QString CannotMessage(const QString& path, const QString& why);
};
