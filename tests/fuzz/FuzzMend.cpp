// Feeds arbitrary bytes to the take mender as a file that a crash left behind: the first two bytes
// give the header frame's size, the rest is the file. Mending must never read or write outside
// the file, must only shorten it, and mending again must change nothing.
#include "capture/CMp3Mender.h"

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
    if (size < 2)
        return 0;
    const int64_t headerBytes = (data[0] << 8 | data[1]) % 4096;
    const int fd = ::memfd_create("take", MFD_CLOEXEC);
    if (fd < 0)
        return 0;
    if (size > 2 && ::write(fd, data + 2, size - 2) != ssize_t(size - 2))
        __builtin_trap();
    double seconds = 0;
    QString error;
    if (CMp3Mender::Mend(fd, 0, headerBytes, &seconds, &error)) {
        const std::vector<uint8_t> once = Contents(fd);
        if (once.size() > size - 2 || seconds < 0)
            __builtin_trap();
        double again = 0;
        if (!CMp3Mender::Mend(fd, 0, headerBytes, &again, &error) || again != seconds || Contents(fd) != once)
            __builtin_trap();
    }
    ::close(fd);
    return 0;
}
