#pragma once
#include <QCoreApplication>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// Reads the MPEG layer III frames of a take and makes its length header (the Xing "Info" frame
// that LAME keeps at the start, with LAME's own tag) state exactly them: frame and byte counts,
// seek table, music length and the two CRCs. A torn last frame is cut off first. This is how a
// take that was never finished (a kill, a crash, a full disk) gets its true length back.
class CMp3Mender {
    Q_DECLARE_TR_FUNCTIONS(CMp3Mender)

public:
    struct Frames {
        int64_t count = 0;    // audio frames after the header frame
        int64_t bytes = 0;    // their bytes
        int64_t end = 0;      // where the last whole frame ends
        uint16_t crc = 0;     // CRC-16 of those bytes, as LAME's tag keeps it
        int sampleRate = 0;
        int samplesPerFrame = 0;
        std::array<uint8_t, 100> toc{};
    };

    // The frames of the file behind fd, from headerOffset + headerBytes on; none when no frame
    // starts there (the file is not a take).
    static std::optional<Frames> Scan(int fd, int64_t headerOffset, int64_t headerBytes);
    // Cuts what follows the last whole frame and writes the header (when headerBytes > 0).
    // seconds: the audio the file now holds. False with error set when the file is not an MP3
    // take or cannot be written.
    static bool Mend(int fd, int64_t headerOffset, int64_t headerBytes, double* seconds, QString* error);

    // The bytes of the frame whose 4-byte header this is, or 0 when it is not a layer III header.
    static int FrameBytes(const uint8_t* header, int* sampleRate = nullptr, int* samplesPerFrame = nullptr);
    // Where the Xing fields start in a frame with this header.
    static int XingOffset(const uint8_t* header);
    // LAME's CRC-16 (polynomial 0x8005, reflected), continued from crc.
    static uint16_t Crc16(const uint8_t* data, size_t size, uint16_t crc = 0);

    // Offsets in the header frame, from the Xing fields' start.
    static constexpr int kFramesField = 8, kBytesField = 12, kTocField = 16, kLameField = 120;
    static constexpr int kDelayField = 141, kMusicLengthField = 148, kMusicCrcField = 152, kTagCrcField = 154;
    static constexpr int kMaxFrameBytes = 2880;
};
