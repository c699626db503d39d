#include "capture/takes/CContainerMender.h"

#include "capture/takes/ByteOrder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using ByteOrder::LE32;
using ByteOrder::LE64;
using ByteOrder::PutLE32;
using ByteOrder::PutLE64;

// What failed, and what the system says of errno.
QString Errno(const QString& what, int error = errno)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(strerror(error)));
}

// The file, mapped: a take of an hour is hundreds of megabytes, read once from start to end.
class Mapping {
public:
    bool Map(int fd, QString* error)
    {
        struct stat st;
        if (::fstat(fd, &st) != 0) {
            *error = Errno(CContainerMender::tr("Cannot read the file"));
            return false;
        }
        m_size = size_t(st.st_size);
        if (m_size == 0)
            return true;
        void* p = ::mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED) {
            m_size = 0;
            *error = Errno(CContainerMender::tr("Cannot read the file"));
            return false;
        }
        m_data = static_cast<const uint8_t*>(p);
        ::madvise(p, m_size, MADV_SEQUENTIAL);
        return true;
    }
    ~Mapping()
    {
        if (m_data)
            ::munmap(const_cast<uint8_t*>(m_data), m_size);
    }
    const uint8_t* data() const { return m_data; }
    size_t size() const { return m_size; }
    uint8_t operator[](size_t i) const { return m_data[i]; }

private:
    const uint8_t* m_data = nullptr;
    size_t m_size = 0;
};

bool Put(int fd, const void* data, size_t size, off_t at, QString* error)
{
    if (::pwrite(fd, data, size, at) != ssize_t(size)) {
        *error = Errno(CContainerMender::tr("Cannot write the header"));
        return false;
    }
    return true;
}

bool CutAt(int fd, size_t end, size_t size, QString* error)
{
    if (end < size && ::ftruncate(fd, off_t(end)) != 0) {
        *error = Errno(CContainerMender::tr("Cannot cut off the torn end"));
        return false;
    }
    return true;
}

bool Sync(int fd, QString* error)
{
    if (::fdatasync(fd) != 0 && errno != EINVAL) {
        *error = Errno(CContainerMender::tr("Cannot write the file"));
        return false;
    }
    return true;
}

} // namespace

bool CContainerMender::MendWav(int fd, double* seconds, QString* error)
{
    *seconds = 0;
    Mapping f;
    if (!f.Map(fd, error))
        return false;
    const bool wasRf64 = f.size() >= 12 && std::memcmp(f.data(), "RF64", 4) == 0;
    if (f.size() < 12 || (!wasRf64 && std::memcmp(f.data(), "RIFF", 4) != 0) || std::memcmp(f.data() + 8, "WAVE", 4) != 0) {
        *error = tr("It is not a WAV file.");
        return false;
    }
    // The chunks before the sound: "fmt " tells the frame size, "data" starts the sound; a JUNK
    // or ds64 chunk first keeps room for RF64's 64-bit sizes.
    uint32_t blockAlign = 0, byteRate = 0;
    size_t at = 12, fact = 0;
    while (at + 8 <= f.size()) {
        const uint32_t size = LE32(f.data() + at + 4);
        if (std::memcmp(f.data() + at, "data", 4) == 0)
            break;
        if (std::memcmp(f.data() + at, "fmt ", 4) == 0 && size >= 16 && at + 8 + 16 <= f.size()) {
            byteRate = LE32(f.data() + at + 16);
            blockAlign = uint32_t(f[at + 20]) | uint32_t(f[at + 21]) << 8;
        }
        if (std::memcmp(f.data() + at, "fact", 4) == 0 && size >= 4)
            fact = at + 8;
        at += 8 + size_t(size) + (size & 1);
    }
    if (at + 8 > f.size() || blockAlign == 0 || byteRate == 0) {
        *error = tr("It has no WAV sound data.");
        return false;
    }
    const size_t dataStart = at + 8;
    const bool room = (std::memcmp(f.data() + 12, "JUNK", 4) == 0 || std::memcmp(f.data() + 12, "ds64", 4) == 0)
                      && LE32(f.data() + 16) >= 24 && 12 + 8 + 24 <= at;
    // A finished file (its note left behind) states its sizes already; a chunk may follow its sound.
    const uint64_t stated = wasRf64 && room ? LE64(f.data() + 28) : LE32(f.data() + at + 4);
    const uint64_t statedRiff = wasRf64 && room ? LE64(f.data() + 20) : LE32(f.data() + 4);
    if (stated > 0 && stated % blockAlign == 0 && dataStart + stated <= f.size()
        && statedRiff == (wasRf64 ? uint64_t(f.size() - 8) : std::min<uint64_t>(f.size() - 8, 0xFFFFFFFFu))) {
        *seconds = double(stated) / byteRate;
        return true;
    }
    // Every whole sample frame stays, however long.
    const uint64_t sound = (f.size() - dataStart) / blockAlign * blockAlign;
    if (!CutAt(fd, size_t(dataStart + sound), f.size(), error))
        return false;
    const WavLayout layout{at, blockAlign, fact, room ? LE32(f.data() + 16) : 0, wasRf64};
    if (!StateWavSizes(fd, layout, sound, error) || !Sync(fd, error))
        return false;
    *seconds = double(sound) / byteRate;
    return true;
}

bool CContainerMender::StateWavSizes(int fd, const WavLayout& layout, uint64_t sound, QString* error)
{
    // Past 4 GiB the file becomes RF64, its sizes in the room kept for them (without it, "to the
    // end of the file", as players read it).
    const uint64_t riff = layout.dataChunk + 8 + sound - 8;
    const bool room = layout.roomBytes >= 24;
    uint8_t header[44];
    if ((riff > 0xFFFFFFFFu || layout.rf64) && room) {
        std::memcpy(header, "RF64", 4);
        PutLE32(header + 4, 0xFFFFFFFFu);
        std::memcpy(header + 8, "WAVEds64", 8);
        PutLE32(header + 16, layout.roomBytes);
        PutLE64(header + 20, riff);
        PutLE64(header + 28, sound);
        PutLE64(header + 36, sound / layout.blockAlign);
        if (!Put(fd, header, 44, 0, error))
            return false;
        PutLE32(header, 0xFFFFFFFFu);
    } else {
        std::memcpy(header, "RIFF", 4);
        PutLE32(header + 4, uint32_t(std::min<uint64_t>(riff, 0xFFFFFFFFu)));
        if (!Put(fd, header, 8, 0, error))
            return false;
        PutLE32(header, uint32_t(std::min<uint64_t>(sound, 0xFFFFFFFFu)));
    }
    if (!Put(fd, header, 4, off_t(layout.dataChunk + 4), error))
        return false;
    if (layout.factAt) {
        PutLE32(header, uint32_t(std::min<uint64_t>(sound / layout.blockAlign, 0xFFFFFFFFu)));
        if (!Put(fd, header, 4, off_t(layout.factAt), error))
            return false;
    }
    return true;
}

namespace {

uint8_t Crc8(const uint8_t* p, size_t n)
{
    uint8_t crc = 0;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int b = 0; b < 8; ++b)
            crc = uint8_t(crc & 0x80 ? (crc << 1) ^ 0x07 : crc << 1);
    }
    return crc;
}

uint16_t Crc16(const uint8_t* p, size_t n, uint16_t crc = 0)
{
    static const auto table = [] {
        std::array<uint16_t, 256> t{};
        for (unsigned i = 0; i < 256; ++i) {
            unsigned c = i << 8;
            for (int b = 0; b < 8; ++b)
                c = c & 0x8000 ? (c << 1) ^ 0x8005 : c << 1;
            t[i] = uint16_t(c);
        }
        return t;
    }();
    for (size_t i = 0; i < n; ++i)
        crc = uint16_t((crc << 8) ^ table[((crc >> 8) ^ p[i]) & 0xFF]);
    return crc;
}

// The samples of the FLAC frame whose header starts at p, when it is one (its CRC-8 holds);
// 0 otherwise.
unsigned FlacFrameSamples(const uint8_t* p, size_t avail)
{
    if (avail < 6 || p[0] != 0xFF || (p[1] & 0xFE) != 0xF8)
        return 0;
    const unsigned blockCode = p[2] >> 4, rateCode = p[2] & 0x0F;
    if (blockCode == 0 || rateCode == 15 || (p[3] & 1) || (p[3] >> 4) > 10)
        return 0;
    // The frame or sample number, UTF-8 coded: one to seven bytes.
    size_t at = 4;
    const uint8_t lead = p[at];
    int more = 0;
    if (lead >= 0xFE)
        more = 6;
    else if (lead >= 0xFC)
        more = 5;
    else if (lead >= 0xF8)
        more = 4;
    else if (lead >= 0xF0)
        more = 3;
    else if (lead >= 0xE0)
        more = 2;
    else if (lead >= 0xC0)
        more = 1;
    else if (lead >= 0x80)
        return 0;
    at += 1 + size_t(more);
    unsigned samples = 0;
    if (blockCode == 1)
        samples = 192;
    else if (blockCode <= 5)
        samples = 576u << (blockCode - 2);
    else if (blockCode >= 8)
        samples = 256u << (blockCode - 8);
    if (blockCode == 6 || blockCode == 7) {
        if (at + (blockCode == 6 ? 1 : 2) > avail)
            return 0;
        samples = (blockCode == 6 ? p[at] : (unsigned(p[at]) << 8 | p[at + 1])) + 1;
        at += blockCode == 6 ? 1 : 2;
    }
    if (rateCode >= 12)
        at += rateCode == 12 ? 1 : 2;
    if (at + 1 > avail || Crc8(p, at) != p[at])
        return 0;
    return samples;
}

// A bound on one frame's bytes, from STREAMINFO: a verbatim frame of the largest block, with room
// for its header and padding. A frame whose CRC has not held by then is damaged.
size_t FlacMaxFrameBytes(const uint8_t* info)
{
    unsigned maxBlock = unsigned(info[2]) << 8 | info[3];
    if (maxBlock == 0)
        maxBlock = 65535;
    const unsigned channels = ((info[12] >> 1) & 7) + 1;
    const unsigned bits = ((unsigned(info[12]) & 1) << 4 | info[13] >> 4) + 1;
    return size_t(maxBlock) * channels * ((bits + 8) / 8 + 1) + 1024;
}

} // namespace

bool CContainerMender::MendFlac(int fd, double* seconds, QString* error)
{
    *seconds = 0;
    Mapping f;
    if (!f.Map(fd, error))
        return false;
    // STREAMINFO comes first and is 34 bytes long: the length is written into it.
    if (f.size() < 42 || std::memcmp(f.data(), "fLaC", 4) != 0 || (f[4] & 0x7F) != 0 || f[5] != 0 || f[6] != 0
        || f[7] != 34) {
        *error = tr("It is not a FLAC file.");
        return false;
    }
    const size_t info = 8; // STREAMINFO's body
    const unsigned rate = unsigned(f[info + 10]) << 12 | unsigned(f[info + 11]) << 4 | f[info + 12] >> 4;
    // The metadata blocks, up to the one marked last.
    size_t at = 4;
    for (;;) {
        if (at + 4 > f.size()) {
            *error = tr("Its FLAC header is cut short.");
            return false;
        }
        const bool last = f[at] & 0x80;
        at += 4 + (size_t(f[at + 1]) << 16 | size_t(f[at + 2]) << 8 | f[at + 3]);
        if (last)
            break;
    }
    // Frames: from each header the CRC-16 runs on, once, until it holds where the next header
    // starts or where the file ends. A header look-alike inside a frame's data does not stop it.
    // A frame whose CRC never holds is damaged: the search goes on from just past its header,
    // and the frames after the damage count and stay. Only what follows the last whole frame is
    // cut.
    const size_t maxFrame = FlacMaxFrameBytes(f.data() + info);
    uint64_t total = 0;
    size_t end = std::min(at, f.size());
    for (size_t pos = at; pos + 2 <= f.size();) {
        const unsigned samples = FlacFrameSamples(f.data() + pos, f.size() - pos);
        if (samples == 0) {
            const void* sync = std::memchr(f.data() + pos + 1, 0xFF, f.size() - pos - 1);
            pos = sync ? size_t(static_cast<const uint8_t*>(sync) - f.data()) : f.size();
            continue;
        }
        const size_t limit = std::min(f.size(), pos + maxFrame);
        uint16_t crc = Crc16(f.data() + pos, 2);
        size_t q = pos + 2;
        bool whole = false;
        while (q < limit) {
            const void* sync = std::memchr(f.data() + q, 0xFF, limit - q);
            const size_t next = sync ? size_t(static_cast<const uint8_t*>(sync) - f.data()) : limit;
            crc = Crc16(f.data() + q, next - q, crc);
            q = next;
            if (q == limit)
                break;
            if (crc == 0 && FlacFrameSamples(f.data() + q, f.size() - q)) {
                whole = true;
                break;
            }
            crc = Crc16(f.data() + q, 1, crc);
            ++q;
        }
        if (!whole && q == f.size() && crc == 0)
            whole = true; // the last frame, ending with the file
        if (whole) {
            total += samples;
            end = q;
            pos = q;
        } else {
            ++pos;
        }
    }
    if (!CutAt(fd, end, f.size(), error))
        return false;
    // Total samples: the low 36 bits of STREAMINFO's bytes 13 to 17.
    uint8_t field[5];
    std::memcpy(field, f.data() + info + 13, 5);
    field[0] = uint8_t((field[0] & 0xF0) | ((total >> 32) & 0x0F));
    for (int i = 1; i < 5; ++i)
        field[i] = uint8_t(total >> (8 * (4 - i)));
    if (!Put(fd, field, 5, off_t(info + 13), error) || !Sync(fd, error))
        return false;
    *seconds = rate ? double(total) / rate : 0;
    return true;
}

namespace {

uint32_t OggCrc(const uint8_t* p, size_t n, uint32_t crc = 0)
{
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i << 24;
            for (int b = 0; b < 8; ++b)
                c = c & 0x80000000u ? (c << 1) ^ 0x04C11DB7u : c << 1;
            t[i] = c;
        }
        return t;
    }();
    for (size_t i = 0; i < n; ++i)
        crc = (crc << 8) ^ table[((crc >> 24) ^ p[i]) & 0xFF];
    return crc;
}

// The bytes of the Ogg page at p when it is whole and its CRC holds; 0 otherwise.
size_t OggPageBytes(const uint8_t* p, size_t avail)
{
    if (avail < 27 || std::memcmp(p, "OggS", 4) != 0 || p[4] != 0)
        return 0;
    const size_t segments = p[26];
    if (27 + segments > avail)
        return 0;
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i)
        body += p[27 + i];
    const size_t size = 27 + segments + body;
    if (size > avail)
        return 0;
    // The CRC is taken with its own field as zeros.
    static const uint8_t kZeros[4] = {};
    uint32_t crc = OggCrc(p, 22);
    crc = OggCrc(kZeros, 4, crc);
    crc = OggCrc(p + 26, size - 26, crc);
    return crc == LE32(p + 22) ? size : 0;
}

} // namespace

bool CContainerMender::MendOgg(int fd, double* seconds, QString* error)
{
    *seconds = 0;
    Mapping f;
    if (!f.Map(fd, error))
        return false;
    const size_t first = f.size() > 0 ? OggPageBytes(f.data(), f.size()) : 0;
    if (first == 0) {
        *error = tr("It is not an Ogg file.");
        return false;
    }
    double rate = 0;
    int64_t preSkip = 0;
    const uint8_t* head = f.data() + 27 + f[26];
    const size_t headBytes = first - 27 - f[26];
    if (headBytes >= 19 && std::memcmp(head, "OpusHead", 8) == 0) {
        rate = 48000;
        preSkip = head[10] | head[11] << 8;
    } else if (headBytes >= 16 && std::memcmp(head, "\x01vorbis", 7) == 0) {
        rate = LE32(head + 12);
    }
    // Page after page; past a damaged one, the next page whose CRC holds, and on from there.
    // Only what follows the last whole page is cut.
    // What plays: the samples from page to page; the first page after damage ends packets that
    // began in it, so its own samples are not known and not counted.
    int64_t played = 0, previous = 0;
    bool gap = false;
    size_t end = 0;
    for (size_t at = 0; at < f.size();) {
        const size_t size = OggPageBytes(f.data() + at, f.size() - at);
        if (size == 0) {
            gap = true;
            const void* next = ::memmem(f.data() + at + 1, f.size() - at - 1, "OggS", 4);
            at = next ? size_t(static_cast<const uint8_t*>(next) - f.data()) : f.size();
            continue;
        }
        int64_t g = 0;
        for (int i = 7; i >= 0; --i)
            g = (g << 8) | f[at + 6 + size_t(i)];
        if (g >= 0) { // −1: no packet ends on this page
            if (!gap)
                played += std::max<int64_t>(0, g - previous);
            previous = g;
            gap = false;
        }
        at += size;
        end = at;
    }
    if (!CutAt(fd, end, f.size(), error) || !Sync(fd, error))
        return false;
    *seconds = rate > 0 && played > preSkip ? double(played - preSkip) / rate : 0;
    return true;
}

bool CContainerMender::Mend(const QString& format, int fd, double* seconds, QString* error)
{
    if (format == QLatin1String("wav"))
        return MendWav(fd, seconds, error);
    if (format == QLatin1String("flac"))
        return MendFlac(fd, seconds, error);
    if (format == QLatin1String("ogg") || format == QLatin1String("opus"))
        return MendOgg(fd, seconds, error);
    *error = tr("This version cannot mend a '%1' take.").arg(format);
    return false;
}

bool CContainerMender::StartsAs(const QString& format, int fd)
{
    char magic[4];
    if (::pread(fd, magic, 4, 0) != 4)
        return false;
    if (format == QLatin1String("wav"))
        return std::memcmp(magic, "RIFF", 4) == 0 || std::memcmp(magic, "RF64", 4) == 0;
    return std::memcmp(magic, format == QLatin1String("flac") ? "fLaC" : "OggS", 4) == 0;
}
