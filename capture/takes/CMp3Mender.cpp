#include "capture/takes/CMp3Mender.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kMpeg1Kbps[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr int kMpeg2Kbps[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr int kRates[3][3] = {{11025, 12000, 8000}, {22050, 24000, 16000}, {44100, 48000, 32000}};

uint32_t ReadBE32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
void WriteBE32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}
void WriteBE16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}

// What of a frame header must stay the same from frame to frame of one take.
uint32_t StreamBits(const uint8_t* h) { return ReadBE32(h) & 0xFFFE0C00u; }

// What failed, and what the system says of errno.
QString Errno(const QString& what, int error = errno)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(strerror(error)));
}

// Reads the file from a position on in large pieces.
class Reader {
public:
    Reader(int fd, int64_t pos) : m_fd(fd), m_base(pos) {}
    // A pointer to n bytes at pos (pos only grows), or null at the end of the file.
    const uint8_t* At(int64_t pos, size_t n)
    {
        if (pos < m_base || pos + int64_t(n) > m_base + int64_t(m_data.size())) {
            m_base = pos;
            m_data.resize(kPiece);
            ssize_t got = 0;
            while ((got = ::pread(m_fd, m_data.data(), kPiece, m_base)) < 0 && errno == EINTR) {
            }
            m_data.resize(size_t(std::max<ssize_t>(got, 0)));
        }
        return pos + int64_t(n) <= m_base + int64_t(m_data.size()) ? m_data.data() + (pos - m_base) : nullptr;
    }

private:
    static constexpr size_t kPiece = 1 << 20;
    int m_fd;
    int64_t m_base;
    std::vector<uint8_t> m_data;
};

} // namespace

int CMp3Mender::FrameBytes(const uint8_t* h, int* sampleRate, int* samplesPerFrame)
{
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0)
        return 0;
    const int version = (h[1] >> 3) & 3; // 0: 2.5, 2: 2, 3: 1
    const int layer = (h[1] >> 1) & 3;
    const int kbpsIndex = h[2] >> 4;
    const int rateIndex = (h[2] >> 2) & 3;
    if (version == 1 || layer != 1 || rateIndex == 3)
        return 0;
    const bool mpeg1 = version == 3;
    const int kbps = (mpeg1 ? kMpeg1Kbps : kMpeg2Kbps)[kbpsIndex];
    if (kbps == 0)
        return 0;
    const int rate = kRates[version == 0 ? 0 : version - 1][rateIndex];
    if (sampleRate)
        *sampleRate = rate;
    if (samplesPerFrame)
        *samplesPerFrame = mpeg1 ? 1152 : 576;
    return (mpeg1 ? 144000 : 72000) * kbps / rate + ((h[2] >> 1) & 1);
}

int CMp3Mender::XingOffset(const uint8_t* h)
{
    const bool mpeg1 = ((h[1] >> 3) & 3) == 3;
    const bool mono = (h[3] >> 6) == 3;
    return 4 + (mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17));
}

uint16_t CMp3Mender::Crc16(const uint8_t* data, size_t size, uint16_t crc)
{
    static const auto table = [] {
        std::array<uint16_t, 256> t{};
        for (unsigned i = 0; i < 256; ++i) {
            unsigned c = i;
            for (int b = 0; b < 8; ++b)
                c = c & 1 ? (c >> 1) ^ 0xA001u : c >> 1;
            t[i] = uint16_t(c);
        }
        return t;
    }();
    for (size_t i = 0; i < size; ++i)
        crc = uint16_t((crc >> 8) ^ table[(crc ^ data[i]) & 0xFF]);
    return crc;
}

std::optional<CMp3Mender::Frames> CMp3Mender::Scan(int fd, int64_t headerOffset, int64_t headerBytes)
{
    Frames frames;
    const int64_t start = headerOffset + headerBytes;
    frames.end = start;
    Reader reader(fd, start);
    uint32_t stream = 0;
    // Where every step-th frame ends (LAME's seek table counts a frame in): at most 2 × 1024
    // kept, however long the take.
    std::vector<int64_t> marks;
    int64_t step = 1;
    // Past damage, a frame counts only when the next one follows it where it ends: a header
    // look-alike in the damage is passed over. Damaged bytes between whole frames stay, as
    // players skip them; only what follows the last whole frame is cut.
    bool lost = false;
    struct stat st;
    const int64_t fileSize = ::fstat(fd, &st) == 0 ? int64_t(st.st_size) : 0;
    for (int64_t pos = start;;) {
        const uint8_t* h = reader.At(pos, 4);
        if (!h)
            break;
        int rate = 0, samples = 0;
        const int size = FrameBytes(h, &rate, &samples);
        const uint32_t bits = size >= 4 ? StreamBits(h) : 0;
        bool whole = size >= 4 && (stream == 0 || bits == stream) && reader.At(pos, size_t(size));
        if (whole && lost) {
            // Or the file ends where it ends: what a first mend cut must count the same again.
            const uint8_t* after = reader.At(pos + size, 4);
            whole = after ? FrameBytes(after) >= 4 && StreamBits(after) == bits : pos + size == fileSize;
        }
        if (!whole) {
            lost = true;
            ++pos;
            continue;
        }
        if (stream == 0) {
            stream = bits;
            frames.sampleRate = rate;
            frames.samplesPerFrame = samples;
        }
        lost = false;
        if (frames.count % step == 0) {
            marks.push_back(pos + size - start);
            if (marks.size() == 2048) {
                for (size_t i = 0; i < 1024; ++i)
                    marks[i] = marks[i * 2];
                marks.resize(1024);
                step *= 2;
            }
        }
        // The music CRC covers every byte from the header frame to the end, damage and all.
        for (int64_t at = frames.end; at < pos;) {
            const size_t n = size_t(std::min<int64_t>(pos - at, 4096));
            const uint8_t* gap = reader.At(at, n);
            if (!gap)
                break;
            frames.crc = Crc16(gap, n, frames.crc);
            at += int64_t(n);
        }
        const uint8_t* frame = reader.At(pos, size_t(size));
        frames.crc = Crc16(frame, size_t(size), frames.crc);
        ++frames.count;
        pos += size;
        frames.end = pos;
    }
    frames.bytes = frames.end - start;
    if (frames.count == 0 && headerBytes == 0)
        return std::nullopt;
    // The seek table: for each percent of the frames, where that frame ends, in 256ths of the bytes.
    for (int i = 1; i < 100 && frames.bytes > 0; ++i) {
        const int64_t frame = i * frames.count / 100;
        const size_t mark = std::min(size_t(frame / step), marks.size() - 1);
        frames.toc[size_t(i)] = uint8_t(std::min<int64_t>(255, 256 * marks[mark] / frames.bytes));
    }
    return frames;
}

bool CMp3Mender::Mend(int fd, int64_t headerOffset, int64_t headerBytes, double* seconds, QString* error)
{
    *seconds = 0;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        *error = Errno(tr("Cannot read the file"));
        return false;
    }
    if (headerBytes > kMaxFrameBytes) {
        *error = tr("It is not an MP3 take.");
        return false;
    }
    // Killed before its first frame was written: there is nothing to mend.
    if (st.st_size <= headerOffset + headerBytes)
        return true;
    uint8_t header[kMaxFrameBytes] = {};
    if (headerBytes > 0) {
        if (::pread(fd, header, size_t(headerBytes), headerOffset) != ssize_t(headerBytes)
            || FrameBytes(header) != headerBytes || XingOffset(header) + kTagCrcField + 2 > headerBytes) {
            *error = tr("It does not start with an MP3 take's length header.");
            return false;
        }
    }
    const std::optional<Frames> frames = Scan(fd, headerOffset, headerBytes);
    if (!frames) {
        *error = tr("It holds no MP3 frames.");
        return false;
    }
    if (frames->end < st.st_size && ::ftruncate(fd, frames->end) != 0) {
        *error = Errno(tr("Cannot cut off the torn end"));
        return false;
    }
    int delay = 0;
    if (headerBytes > 0) {
        uint8_t* xing = header + XingOffset(header);
        if (std::memcmp(xing, "Info", 4) != 0 && std::memcmp(xing, "Xing", 4) != 0) {
            // Killed before the first header was written: the frame is still LAME's blank one.
            std::memset(xing, 0, size_t(headerBytes - (xing - header)));
            std::memcpy(xing, "Info", 4);
            WriteBE32(xing + 4, 0x0F);
        }
        const uint32_t streamBytes = uint32_t(frames->bytes + headerBytes);
        WriteBE32(xing + kFramesField, uint32_t(frames->count));
        WriteBE32(xing + kBytesField, streamBytes);
        std::copy(frames->toc.begin(), frames->toc.end(), xing + kTocField);
        if (std::memcmp(xing + kLameField, "LAME", 4) == 0) {
            delay = (xing[kDelayField] << 4) | (xing[kDelayField + 1] >> 4);
            WriteBE32(xing + kMusicLengthField, streamBytes);
            WriteBE16(xing + kMusicCrcField, frames->crc);
            WriteBE16(xing + kTagCrcField, Crc16(header, size_t(xing - header) + kTagCrcField));
        }
        if (::pwrite(fd, header, size_t(headerBytes), headerOffset) != ssize_t(headerBytes)) {
            *error = Errno(tr("Cannot write the length header"));
            return false;
        }
    }
    if (::fdatasync(fd) != 0 && errno != EINVAL) {
        *error = Errno(tr("Cannot write the file"));
        return false;
    }
    if (frames->sampleRate > 0)
        *seconds = std::max(0.0, double(frames->count * frames->samplesPerFrame - delay) / frames->sampleRate);
    return true;
}
