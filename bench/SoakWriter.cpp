// The soak benchmark's sound: writes the same markers, at the same instants, into a microphone's
// FIFO (a module-pipe-source, which delivers at the pace it is written) and to stdout (for a
// player into the speakers), in 10 ms pieces paced by the monotonic clock. The microphone gets
// 44100 × (1 + PPM·10⁻⁶) frames a second, the speakers 44100: a device with a clock of its own
// beside the server's. Both are 16-bit stereo. On stderr at the end: how late the pieces went out.
// usage: bench_soak_writer PPM SECONDS MICROPHONE_FIFO > speakers
#include "SoakMarkers.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kPieceMs = 10;

// One source's frames, as the writer makes them: the markers at its own pace, silence between.
class MarkedStream {
public:
    explicit MarkedStream(double ppm) : ppm_(ppm), spacing_(SoakMarkers::kPeriodSeconds * SoakMarkers::kRate * (1 + ppm * 1e-6)) {}

    // Frames [written, end) into `out` as interleaved stereo.
    void Fill(int64_t end, std::vector<int16_t>& out)
    {
        out.clear();
        for (; written_ < end; ++written_) {
            const int16_t v = SampleAt(written_);
            out.push_back(v);
            out.push_back(v);
        }
    }

    // The frame count due at `ms` milliseconds after the start.
    int64_t DueAt(int64_t ms) const { return static_cast<int64_t>(static_cast<double>(ms) * 1e-3 * SoakMarkers::kRate * (1 + ppm_ * 1e-6)); }

private:
    int16_t SampleAt(int64_t frame) const
    {
        int64_t number = static_cast<int64_t>(static_cast<double>(frame) / spacing_);
        int64_t into = frame - SoakMarkers::StartFrame(number, ppm_);
        if (into < 0 && number > 0)
            into = frame - SoakMarkers::StartFrame(--number, ppm_);
        return SoakMarkers::Sample(static_cast<uint32_t>(number % SoakMarkers::kNumbers), static_cast<int>(into));
    }

    double ppm_;
    double spacing_;
    int64_t written_ = 0;
};

bool WriteAll(int fd, const std::vector<int16_t>& samples)
{
    const char* p = reinterpret_cast<const char*>(samples.data());
    size_t left = samples.size() * sizeof(int16_t);
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Bytes waiting in a pipe, from either end.
int Queued(int fd)
{
    int n = 0;
    return ioctl(fd, FIONREAD, &n) == 0 ? n : 0;
}

// Plays a little silence and waits until the player has taken it: a player that connects after the
// writer starts would leave a pipe's worth of sound queued before the speakers for the whole run,
// and the speakers' copy that much later than the microphone's.
bool WaitForPlayer(int fd)
{
    const std::vector<int16_t> silence(static_cast<size_t>(SoakMarkers::kRate / 20 * 2), 0);
    if (!WriteAll(fd, silence))
        return false;
    for (int i = 0; i < 2000 && Queued(fd) > 0; ++i)
        usleep(5000);
    return Queued(fd) == 0;
}

int64_t Ns(const timespec& t) { return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; }

} // namespace

int main(int argc, char** argv)
{
    // A reader that goes is an end like any other: say how the pieces went out before it.
    std::signal(SIGPIPE, SIG_IGN);
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_soak_writer PPM SECONDS MICROPHONE_FIFO > speakers\n");
        return 2;
    }
    const double ppm = std::atof(argv[1]);
    const int64_t pieces = static_cast<int64_t>(std::atof(argv[2]) * 1000 / kPieceMs);
    const int mic = open(argv[3], O_WRONLY);
    if (mic < 0) {
        std::fprintf(stderr, "bench_soak_writer: %s: %s\n", argv[3], std::strerror(errno));
        return 1;
    }
    if (!WaitForPlayer(STDOUT_FILENO)) {
        std::fprintf(stderr, "bench_soak_writer: the speakers' player takes nothing\n");
        return 1;
    }
    MarkedStream micStream(ppm), speakerStream(0);
    std::vector<int16_t> micPiece, speakerPiece;
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    int64_t latest = 0, late = 0, piece = 1;
    int micQueued = 0, speakersQueued = 0;
    int status = 0;
    for (; piece <= pieces; ++piece) {
        // Each piece goes out when its 10 ms are over, and both sources get theirs together.
        const int64_t due = Ns(start) + piece * kPieceMs * 1000000;
        const timespec at{static_cast<time_t>(due / 1000000000), static_cast<long>(due % 1000000000)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {}
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const int64_t lateNs = Ns(now) - due;
        latest = std::max(latest, lateNs);
        late += lateNs > 20000000;
        micQueued = std::max(micQueued, Queued(mic));
        speakersQueued = std::max(speakersQueued, Queued(STDOUT_FILENO));
        micStream.Fill(micStream.DueAt(piece * kPieceMs), micPiece);
        speakerStream.Fill(speakerStream.DueAt(piece * kPieceMs), speakerPiece);
        if (!WriteAll(mic, micPiece) || !WriteAll(STDOUT_FILENO, speakerPiece)) {
            std::fprintf(stderr, "writer: a reader went away after %.2f s\n", piece * kPieceMs / 1000.0);
            status = 1;
            break;
        }
    }
    std::fprintf(stderr, "writer: %lld pieces of %d ms, the latest %.1f ms late, %lld later than 20 ms; "
                 "at most %.1f ms waiting in the microphone's pipe, %.1f ms in the speakers'\n",
                 static_cast<long long>(piece - 1), kPieceMs, latest / 1e6, static_cast<long long>(late),
                 micQueued / 4.0 / SoakMarkers::kRate * 1000, speakersQueued / 4.0 / SoakMarkers::kRate * 1000);
    return status;
}
