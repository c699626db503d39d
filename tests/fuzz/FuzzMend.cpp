// Feeds arbitrary bytes to the take menders as a file that a crash left behind: the first byte
// picks the format (MP3, WAV, FLAC, Ogg), the next two give an MP3 header frame's size, the rest
// is the file. Mending must never read or write outside the file, must only shorten it, and
// mending again must change nothing.
#include "capture/takes/CContainerMender.h"
#include "capture/takes/CMp3Mender.h"

#include <QString>
#include <cstdint>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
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
