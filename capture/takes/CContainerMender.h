#pragma once
#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <cstdint>

// Mends the takes that libsndfile and libopusenc write, after a kill: what each format keeps in
// its header is made to state what the file holds, and a torn end is cut off.
//   WAV:  the RIFF and data chunk sizes, past 4 GiB as RF64 (in the room a JUNK chunk keeps for
//         it); the data ends on a whole sample frame.
//   FLAC: STREAMINFO's total samples, counted from the frames whose CRC holds.
//   Ogg (Vorbis, Opus): nothing but a cut after the last whole page.
class CContainerMender {
    Q_DECLARE_TR_FUNCTIONS(CContainerMender)

public:
    // seconds: the audio the file now holds. False with error set when the file is not a take of
    // that kind or cannot be written.
    static bool MendWav(int fd, double* seconds, QString* error);
    static bool MendFlac(int fd, double* seconds, QString* error);
    static bool MendOgg(int fd, double* seconds, QString* error);
    // The one for a take of that format ("wav", "flac", "ogg", "opus").
    static bool Mend(const QString& format, int fd, double* seconds, QString* error);
    // Whether the file starts as a take of that format does.
    static bool StartsAs(const QString& format, int fd);

    // Where a WAV file keeps its sizes: the "data" chunk's offset, a "fact" chunk's count (0: none),
    // and the room a JUNK or ds64 chunk at offset 12 keeps for RF64 (its size; 0: none).
    struct WavLayout {
        size_t dataChunk = 0;
        uint32_t blockAlign = 4;
        size_t factAt = 0;
        uint32_t roomBytes = 0;
        bool rf64 = false; // it is RF64 already, and stays so
    };
    // Writes the sizes of a file that holds that many bytes of sound after its data chunk, as
    // RIFF or, past 4 GiB and where there is room, as RF64. Needs no reading of the file.
    static bool StateWavSizes(int fd, const WavLayout& layout, uint64_t sound, QString* error);
};
