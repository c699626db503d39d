// Feeds arbitrary bytes to the take menders as a file that a crash left behind: the first byte
// picks the format (MP3, WAV, FLAC, Ogg), the next two give an MP3 header frame's size, the rest
// is the file. Mending must never read or write outside the file, must only shorten it, and
// mending again must change nothing.
// With bit 2 of the first byte set, the rest is damage instead: it is written over a real
// two-second take of that format (made by our writers) from somewhere in its first 60 % on.
// Everything after the damage is whole, so mending must cut nothing and still find the frames
// there.
#include "capture/takes/CContainerMender.h"
#include "capture/takes/CMp3Mender.h"
#include "capture/takes/ITakeWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>

#include <QString>
#include <cstdint>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

std::vector<uint8_t> Contents(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        __builtin_trap();
    std::vector<uint8_t> out(size_t(st.st_size));
    if (!out.empty() && ::pread(fd, out.data(), out.size(), 0) != ssize_t(out.size()))
        __builtin_trap();
    return out;
}

struct Take {
    std::vector<uint8_t> bytes;
    int64_t headerOffset = 0, headerBytes = 0; // MP3's length frame
    size_t soundFrom = 0; // where the headers (and the room they keep for chapters) end
};

// A finished two-second take of each format, made once.
const Take& RealTake(TakeFormat format)
{
    static const auto takes = [] {
        // The writers note their takes in a journal: one of this run's own.
        static QTemporaryDir state;
        qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
        std::vector<int16_t> tones(44100 * 2 * 2);
        for (size_t i = 0; i < tones.size() / 2; ++i) {
            tones[i * 2] = int16_t(12000 * std::sin(2 * M_PI * 440 * double(i) / 44100));
            tones[i * 2 + 1] = int16_t(12000 * std::sin(2 * M_PI * 1000 * double(i) / 44100));
        }
        std::vector<Take> out;
        for (const TakeFormat f : TakeFormats::kAll) {
            const QString path = QDir(state.path()).filePath(QStringLiteral("take.") + TakeFormats::Key(f));
            auto writer = CreateTakeWriter(f);
            QString error;
            if (!writer->Open(path, 128, &error))
                __builtin_trap();
            for (size_t at = 0; at < tones.size() / 2; at += 4410)
                writer->Write(tones.data() + at * 2, 4410, &error);
            if (!writer->Finish(&error))
                __builtin_trap();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                __builtin_trap();
            const QByteArray all = file.readAll();
            Take take;
            take.bytes.assign(all.begin(), all.end());
            if (f == TakeFormat::Mp3) {
                const uint8_t* b = take.bytes.data();
                take.headerOffset = 10 + ((b[6] & 0x7F) << 21 | (b[7] & 0x7F) << 14 | (b[8] & 0x7F) << 7 | (b[9] & 0x7F));
                take.headerBytes = CMp3Mender::FrameBytes(b + take.headerOffset);
                take.soundFrom = size_t(take.headerOffset + take.headerBytes);
            } else if (f == TakeFormat::Vorbis) {
                // The first page with a granule position holds sound.
                const auto& b = take.bytes;
                for (size_t at = 0; at + 14 <= b.size(); ++at) {
                    if (std::memcmp(&b[at], "OggS", 4) != 0)
                        continue;
                    int64_t granule = 0;
                    std::memcpy(&granule, &b[at + 6], 8);
                    if (granule > 0) {
                        take.soundFrom = at;
                        break;
                    }
                }
            }
            out.push_back(std::move(take));
        }
        return out;
    }();
    return takes[size_t(std::find(std::begin(TakeFormats::kAll), std::end(TakeFormats::kAll), format)
                        - std::begin(TakeFormats::kAll))];
}

// Damage over a real take: nothing after it may be cut, and most of the take must still count.
int Damaged(const uint8_t* data, size_t size)
{
    static const TakeFormat kFormats[] = {TakeFormat::Mp3, TakeFormat::Wav, TakeFormat::Flac, TakeFormat::Vorbis};
    const TakeFormat format = kFormats[data[0] & 3];
    const Take& take = RealTake(format);
    const size_t whole = take.bytes.size();
    // From after the headers (and at least the first tenth) to 60 % at the most, so the last 40 %
    // is whole.
    const size_t from = std::max(whole / 10, take.soundFrom), to = whole * 6 / 10;
    if (from >= to)
        __builtin_trap();
    const size_t at = from + ((size_t(data[1]) << 8 | data[2]) * (to - from)) / 65536;
    const size_t damage = std::min(size - 3, to - at);
    std::vector<uint8_t> file = take.bytes;
    std::copy(data + 3, data + 3 + damage, file.begin() + std::ptrdiff_t(at));
    const int fd = ::memfd_create("take", MFD_CLOEXEC);
    if (fd < 0)
        return 0;
    if (::write(fd, file.data(), file.size()) != ssize_t(file.size()))
        __builtin_trap();
    double seconds = 0;
    QString error;
    const bool mended = format == TakeFormat::Mp3
                            ? CMp3Mender::Mend(fd, take.headerOffset, take.headerBytes, &seconds, &error)
                            : CContainerMender::Mend(TakeFormats::Key(format), fd, &seconds, &error);
    if (!mended || Contents(fd).size() != whole || seconds < 2.0 * 0.3)
        __builtin_trap();
    ::close(fd);
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    if (data[0] & 4)
        return Damaged(data, size);
    static const char* const kFormats[] = {"mp3", "wav", "flac", "ogg"};
    const QString format = QString::fromLatin1(kFormats[data[0] & 3]);
    const int64_t headerBytes = (data[1] << 8 | data[2]) % 4096;
    const int fd = ::memfd_create("take", MFD_CLOEXEC);
    if (fd < 0)
        return 0;
    if (size > 3 && ::write(fd, data + 3, size - 3) != ssize_t(size - 3))
        __builtin_trap();
    const auto mend = [&](double* seconds) {
        QString error;
        return format == QLatin1String("mp3") ? CMp3Mender::Mend(fd, 0, headerBytes, seconds, &error)
                                              : CContainerMender::Mend(format, fd, seconds, &error);
    };
    double seconds = 0;
    if (mend(&seconds)) {
        const std::vector<uint8_t> once = Contents(fd);
        if (once.size() > size - 3 || seconds < 0)
            __builtin_trap();
        double again = 0;
        if (!mend(&again) || again != seconds || Contents(fd) != once)
            __builtin_trap();
    }
    ::close(fd);
    return 0;
}
