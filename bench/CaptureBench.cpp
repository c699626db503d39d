// The recording pipeline's figures.
//   bench_capture hour      one hour of audio through mixer, encoder and writer: speed, memory, duration
//   bench_capture latency   Start → first sample from the sound server in PULSE_SERVER
//   bench_capture wakeup    what a wake-up that does nothing costs on this machine, the floor under
//                           every live figure
//   bench_capture recover   mending a one-hour take left unfinished, from the page cache and from disk
//   bench_capture formats   CPU seconds per second of audio for each format at its default setting
//   bench_capture damaged   mending a ten-minute take of each format with 4 KiB damaged 30 % in
//   bench_capture kills [N] N kills (default 20) of each format's writer at random moments, at
//                           the pace of sound in a recording's fragments; what recovery keeps
//   bench_capture long [H]  H hours (default 10) of each format written offline: the length its
//                           header states, and how long recovery takes to read it all again
//   bench_capture marks [H [N [FORMAT]]]  H hours (default 10) of each format (or of FORMAT)
//                           written offline with N marks (default 1000): how long finishing takes
//                           with them, every chapter read back, and recovery with the marks noted
#include "capture/sound/CCaptureStream.h"
#include "capture/takes/CChapterWriter.h"
#include "capture/takes/CMp3Mender.h"
#include "capture/takes/CMp3Writer.h"
#include "capture/sound/CPulseConnection.h"
#include "capture/CRecordingSession.h"
#include "capture/sound/CStreamMixer.h"
#include "capture/takes/CTakeJournal.h"
#include "capture/takes/CTakeRecovery.h"
#include "capture/takes/ITakeWriter.h"

#include <QElapsedTimer>
#include <QDir>
#include <QSysInfo>
#include <QProcess>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <sys/mman.h>
#include <mpg123.h>
#include <poll.h>
#include <pulse/pulseaudio.h>
#include <thread>
#include <time.h>

namespace {

long RssKiB()
{
    QFile f("/proc/self/status");
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

double DecodedSeconds(const QString& path)
{
    mpg123_init();
    mpg123_handle* h = mpg123_new(nullptr, nullptr);
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_open(h, QFile::encodeName(path).constData());
    mpg123_scan(h);
    long rate = 0;
    int channels = 0, encoding = 0;
    mpg123_getformat(h, &rate, &channels, &encoding);
    const off_t samples = mpg123_length(h);
    mpg123_close(h);
    mpg123_delete(h);
    return rate ? double(samples) / double(rate) : 0;
}

int Hour()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("hour.mp3");
    CMp3Writer writer;
    QString error;
    if (!writer.Open(path, 128, &error))
        return 1;
    // As a recording mixes, a fragment at a time.
    CStreamMixer mixer(CRecordingSession::kMixTargetFrames, CRecordingSession::kMixThresholdFrames,
                       CRecordingSession::kMixResyncFrames);
    const size_t block = CRecordingSession::FramesIn(CRecordingSession::kFragmentMs);
    std::vector<int16_t> input(block * 2), monitor(block * 2), out;
    const int64_t blocks = 3600LL * 1000 / CRecordingSession::kFragmentMs;
    QElapsedTimer clock;
    clock.start();
    long rssAt[4] = {0, 0, 0, 0};
    double phaseIn = 0, phaseMon = 0, owed = 0;
    for (int64_t b = 0; b < blocks; ++b) {
        for (size_t i = 0; i < block; ++i) {
            input[i * 2] = input[i * 2 + 1] = int16_t(8000 * std::sin(phaseIn));
            phaseIn += 2 * M_PI * 440 / 44100;
        }
        owed += double(block) * (1 + 50e-6); // the speakers' clock runs 50 ppm fast
        const size_t n = size_t(owed);
        owed -= double(n);
        monitor.resize(n * 2);
        for (size_t i = 0; i < n; ++i) {
            monitor[i * 2] = monitor[i * 2 + 1] = int16_t(8000 * std::sin(phaseMon));
            phaseMon += 2 * M_PI * 1000 / 44100;
        }
        mixer.PushMonitor(monitor.data(), n);
        mixer.Mix(input.data(), block, out);
        if (!writer.Write(out.data(), block, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        if (b % (blocks / 4) == 0)
            rssAt[b / (blocks / 4)] = RssKiB();
    }
    writer.Finish(&error);
    const double seconds = double(clock.elapsed()) / 1000;
    std::printf("one hour of 128 kbit/s stereo with mixing: %.1f s wall (%.0f× real time)\n", seconds, 3600 / seconds);
    std::printf("resident memory at 0/15/30/45 min of audio: %ld / %ld / %ld / %ld KiB, at the end %ld KiB\n", rssAt[0],
                rssAt[1], rssAt[2], rssAt[3], RssKiB());
    std::printf("decoded duration %.3f s (fed 3600.000 s); monitor frames dropped %lld, repeated %lld, underruns %lld\n",
                DecodedSeconds(path), (long long)mixer.Dropped(), (long long)mixer.Repeated(),
                (long long)mixer.Underruns());
    return 0;
}

int Latency()
{
    CPulseConnection connection;
    QString error;
    if (!connection.Ensure(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    for (int run = 0; run < 5; ++run) {
        std::atomic<bool> got{false};
        QElapsedTimer clock;
        std::unique_ptr<CCaptureStream> stream;
        {
            CPulseConnection::Lock lock(connection);
            clock.start();
            stream = std::make_unique<CCaptureStream>(
                connection.Context(), "latency",
                [&](const int16_t*, size_t, int64_t) { got = true; },
                [](bool) {});
            stream->Connect(QString(), CRecordingSession::kFragmentMs);
        }
        while (!got && clock.elapsed() < 5000)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::printf("start → first sample: %.1f ms\n", double(clock.nsecsElapsed()) / 1e6);
        CPulseConnection::Lock lock(connection);
        stream.reset();
    }
    return 0;
}

// A thread that wakes at a fixed rate and does nothing: its CPU time per wake-up is the price the
// kernel (and a hypervisor, if any) charges for waking at all.
int Wakeup()
{
    for (const int hz : {20, 100, 1000}) {
        const int seconds = hz == 20 ? 10 : 3;
        timespec from{}, to{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &from);
        for (int i = 0; i < hz * seconds; ++i)
            poll(nullptr, 0, 1000 / hz);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &to);
        const double ms = double(to.tv_sec - from.tv_sec) * 1e3 + double(to.tv_nsec - from.tv_nsec) / 1e6;
        std::printf("%4d wake-ups a second: %.2f ms CPU per second, %.1f µs per wake-up\n", hz, ms / seconds,
                    ms * 1000 / (hz * seconds));
    }
    return 0;
}

// Takes its time from a one-hour take that was never finished, as a kill leaves it: once with the
// The length ffprobe reads from the file's header (or, for Ogg, its last granule).
double ProbedSeconds(const QString& path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path});
    probe.waitForFinished(600000);
    return probe.readAllStandardOutput().trimmed().toDouble();
}

// file in the page cache (the usual case: the take was just written) and once read from disk.
int Recover()
{
    QTemporaryDir dir, state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    const QString path = dir.filePath("hour.mp3");
    const size_t block = 4410;
    std::vector<int16_t> tone(block * 2);
    for (size_t i = 0; i < block; ++i)
        tone[i * 2] = tone[i * 2 + 1] = int16_t(8000 * std::sin(2 * M_PI * 440 * double(i) / 44100));
    for (const bool cached : {true, false}) {
        {
            auto writer = std::make_unique<CMp3Writer>();
            QString error;
            if (!writer->Open(path, 128, &error))
                return 1;
            for (int b = 0; b < 36000; ++b)
                writer->Write(tone.data(), block, &error);
        } // left unfinished
        if (!cached) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
            ::fdatasync(fd);
            ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            ::close(fd);
        }
        QElapsedTimer clock;
        clock.start();
        const auto outcomes = CTakeRecovery::RecoverAll();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        std::printf("recovering a one-hour 128 kbit/s take (%.1f MB) %s: %.0f ms; %s; decodes to %.3f s\n",
                    double(QFileInfo(path).size()) / 1e6, cached ? "from the page cache" : "from disk", ms,
                    outcomes.empty() ? "nothing recovered" : qPrintable(outcomes.front().message), DecodedSeconds(path));
    }
    return 0;
}

// Stereo test sound: 440 Hz on the left, 1000 Hz on the right.
std::vector<int16_t> StereoTones(size_t frames)
{
    std::vector<int16_t> out(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        out[i * 2] = int16_t(8000 * std::sin(2 * M_PI * 440 * double(i) / 44100));
        out[i * 2 + 1] = int16_t(8000 * std::sin(2 * M_PI * 1000 * double(i) / 44100));
    }
    return out;
}

// Ten minutes of each format left unfinished with 4 KiB zeroed 30 % of the way in, as a bad
// sector leaves it: how long recovery takes, and what of the take plays after it.
int Damaged()
{
    QTemporaryDir dir, state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    constexpr int kMinutes = 10;
    const size_t block = 4410;
    const std::vector<int16_t> tone = StereoTones(block);
    for (const TakeFormat format : TakeFormats::kAll) {
        const QString path = dir.filePath(QStringLiteral("damaged.") + TakeFormats::Key(format));
        {
            auto writer = CreateTakeWriter(format);
            QString error;
            if (!writer->Open(path, 128, &error))
                return 1;
            for (int b = 0; b < kMinutes * 600; ++b)
                writer->Write(tone.data(), block, &error);
        } // left unfinished
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) || !file.seek(file.size() * 3 / 10) || file.write(QByteArray(4096, 0)) != 4096)
            return 1;
        const double mb = double(file.size()) / 1e6;
        file.close();
        QElapsedTimer clock;
        clock.start();
        const auto outcomes = CTakeRecovery::RecoverAll();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        std::printf("%-10s %d min (%.1f MB), 4 KiB damaged: recovered in %.0f ms; %s\n", qPrintable(TakeFormats::Name(format)),
                    kMinutes, mb, ms, outcomes.empty() ? "nothing recovered" : qPrintable(outcomes.front().message));
    }
    return 0;
}

// What ffmpeg decodes of a file, in seconds (its exit status must be 0, else −1).
double FfmpegSeconds(const QString& path)
{
    QProcess decode;
    decode.start(QStringLiteral("ffmpeg"), {"-v", "error", "-i", path, "-f", "s16le", "-ac", "2", "-ar", "44100", "-"});
    decode.waitForFinished(600000);
    if (decode.exitStatus() != QProcess::NormalExit || decode.exitCode() != 0)
        return -1;
    return double(decode.readAllStandardOutput().size()) / (44100 * 4);
}

// A take of each format written by a process of its own at the pace of sound, in the 250 ms
// fragments a recording gets, killed (SIGKILL) at a random moment between 0.5 and 5 s; then
// recovered. The loss is what the writer was given less what ffmpeg decodes; the sound server
// holds up to one fragment more, which no writer sees.
int Kills(int trials)
{
    QTemporaryDir dir, state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    const size_t block = 11025;
    const std::vector<int16_t> tone = StereoTones(block);
    auto* given = static_cast<std::atomic<int64_t>*>(
        ::mmap(nullptr, sizeof(std::atomic<int64_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    uint32_t seed = 12345;
    for (const TakeFormat format : TakeFormats::kAll) {
        std::vector<double> losses;
        int undecodable = 0;
        for (int t = 0; t < trials; ++t) {
            seed = seed * 1664525u + 1013904223u;
            const int killMs = 500 + int(seed % 4500);
            const QString path = dir.filePath(QStringLiteral("kill%1.").arg(t) + TakeFormats::Key(format));
            given->store(0);
            const pid_t child = ::fork();
            if (child == 0) {
                auto writer = CreateTakeWriter(format);
                QString error;
                if (!writer->Open(path, 128, &error))
                    ::_exit(1);
                for (auto next = std::chrono::steady_clock::now();; ) {
                    next += std::chrono::milliseconds(250);
                    std::this_thread::sleep_until(next);
                    writer->Write(tone.data(), block, &error);
                    given->fetch_add(int64_t(block));
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(killMs));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            CTakeRecovery::RecoverAll();
            const double decoded = QFile::exists(path) ? FfmpegSeconds(path) : 0;
            if (decoded < 0)
                ++undecodable;
            losses.push_back(double(given->load()) / 44100 - std::max(0.0, decoded));
        }
        std::sort(losses.begin(), losses.end());
        std::printf("%-10s %d kills: loss min %.3f s, median %.3f s, max %.3f s; %d not decodable\n",
                    qPrintable(TakeFormats::Name(format)), trials, losses.front(), losses[losses.size() / 2],
                    losses.back(), undecodable);
        std::fflush(stdout);
    }
    return 0;
}

// Hours of a tone through each format's writer, finished; then the take is noted as unfinished
// and recovered, as after a kill at its very end. The header's length (ffprobe) must be the
// audio written, to the sample where the format states samples.
int Long(double hours)
{
    QTemporaryDir dir(QDir::current().filePath("long-XXXXXX")), state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    const size_t block = 4410;
    const std::vector<int16_t> tone = StereoTones(block);
    const int64_t blocks = int64_t(hours * 36000);
    const double seconds = double(blocks) / 10;
    for (const TakeFormat format : TakeFormats::kAll) {
        const QString path = dir.filePath(QStringLiteral("long.") + TakeFormats::Key(format));
        QElapsedTimer clock;
        clock.start();
        auto writer = CreateTakeWriter(format);
        QString error;
        if (!writer->Open(path, 128, &error))
            return 1;
        for (int64_t b = 0; b < blocks; ++b)
            if (!writer->Write(tone.data(), block, &error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 1;
            }
        if (!writer->Finish(&error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        const double writeSeconds = double(clock.elapsed()) / 1000;
        const double stated = ProbedSeconds(path);
        // Noted again as a take that never finished: recovery reads all of it.
        CTakeJournal::Entry entry;
        entry.path = QFileInfo(path).absoluteFilePath();
        entry.format = TakeFormats::Key(format);
        entry.host = QSysInfo::machineHostName();
        struct stat st;
        ::stat(QFile::encodeName(path).constData(), &st);
        entry.device = uint64_t(st.st_dev);
        entry.inode = uint64_t(st.st_ino);
        if (format == TakeFormat::Mp3) {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            const QByteArray head = f.read(4096);
            const auto* b = reinterpret_cast<const uint8_t*>(head.constData());
            entry.headerOffset = 10 + ((b[6] & 0x7F) << 21 | (b[7] & 0x7F) << 14 | (b[8] & 0x7F) << 7 | (b[9] & 0x7F));
            entry.headerBytes = CMp3Mender::FrameBytes(b + entry.headerOffset);
        }
        CTakeJournal::Add(entry, &error);
        // Read from the disk, as at the start after a crash.
        const int cold = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        ::fdatasync(cold);
        ::posix_fadvise(cold, 0, 0, POSIX_FADV_DONTNEED);
        ::close(cold);
        clock.restart();
        const auto outcomes = CTakeRecovery::RecoverAll();
        const double recoverMs = double(clock.nsecsElapsed()) / 1e6;
        std::printf("%-10s %.1f h (%.2f GB): written in %.0f s; header says %.3f s of %.3f s; recovered in %.0f ms "
                    "(%s); header then says %.3f s\n",
                    qPrintable(TakeFormats::Name(format)), hours, double(QFileInfo(path).size()) / 1e9, writeSeconds,
                    stated, seconds, recoverMs, outcomes.empty() ? "nothing" : qPrintable(outcomes.front().message),
                    ProbedSeconds(path));
        std::fflush(stdout);
        QFile::remove(path);
    }
    return 0;
}

// The chapters of a take as ffprobe reads them (for WAV, as our own reader reads its cue points):
// how many marks are in place, to half a millisecond and a frame, with their names.
size_t MarksInPlace(const QString& path, TakeFormat format, const CTakeMarks& marks)
{
    std::vector<std::pair<double, QString>> read;
    if (format == TakeFormat::Wav) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        for (const TakeMark& cue : CChapterWriter::ReadWavCues(fd))
            read.emplace_back(double(cue.frame) / 44100, cue.name);
        ::close(fd);
    } else {
        QProcess probe;
        probe.start("ffprobe", {"-v", "error", "-show_entries", "chapter=start_time:chapter_tags=title", "-of", "csv=p=0", path});
        probe.waitForFinished(600000);
        for (const QByteArray& line : probe.readAllStandardOutput().split('\n'))
            if (const qsizetype comma = line.indexOf(','); comma > 0)
                read.emplace_back(line.left(comma).toDouble(), QString::fromUtf8(line.mid(comma + 1)));
    }
    size_t inPlace = 0;
    for (size_t i = 0; i < marks.Count() && i < read.size(); ++i)
        if (std::abs(read[i].first - double(marks.List()[i].frame) / 44100) <= 0.0005 + 1.0 / 44100
            && read[i].second == marks.List()[i].name)
            ++inPlace;
    return inPlace;
}

// Hours of a tone through a format's writer with marks spread over them: the time Finish takes
// (the chapters go in, the file copied once when they outgrow the header's room), the time of
// writing them again in place, every mark read back, then the take noted as unfinished with its
// marks and recovered.
int Marks(double hours, int count, const QString& only)
{
    QTemporaryDir dir(QDir::current().filePath("marks-XXXXXX")), state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    const size_t block = 4410;
    const std::vector<int16_t> tone = StereoTones(block);
    const int64_t blocks = int64_t(hours * 36000);
    for (const TakeFormat format : TakeFormats::kAll) {
        if (!only.isEmpty() && TakeFormats::Key(format) != only)
            continue;
        const QString path = dir.filePath(QStringLiteral("marks.") + TakeFormats::Key(format));
        auto writer = CreateTakeWriter(format);
        QString error;
        if (!writer->Open(path, 128, &error))
            return 1;
        QElapsedTimer clock;
        clock.start();
        int made = 0;
        for (int64_t b = 0; b < blocks; ++b) {
            // Marks anywhere in a block, named as people name them.
            while (made < count && int64_t(made) * blocks / count <= b) {
                writer->AddMark(b * int64_t(block) + (made * 997) % int64_t(block),
                                made % 2 ? QString() : QStringLiteral("Frage %1 — über den Rand").arg(made + 1));
                ++made;
            }
            if (!writer->Write(tone.data(), block, &error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 1;
            }
        }
        const double writeSeconds = double(clock.elapsed()) / 1000;
        const CTakeMarks marks = writer->Marks();
        clock.restart();
        if (!writer->Finish(&error) || !writer->ChaptersError().isEmpty()) {
            std::fprintf(stderr, "%s %s\n", qPrintable(error), qPrintable(writer->ChaptersError()));
            return 1;
        }
        const double finishMs = double(clock.nsecsElapsed()) / 1e6;
        const size_t inPlace = MarksInPlace(path, format, marks);
        // Once more, now that the header has room for them.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        clock.restart();
        CChapterWriter::PutIn(TakeFormats::Key(format), fd, path, marks, blocks * int64_t(block), &error);
        const double againMs = double(clock.nsecsElapsed()) / 1e6;
        ::close(fd);
        // Noted as unfinished with its marks, read from the disk: the chapters written once more
        // by recovery.
        CTakeJournal::Entry entry;
        entry.path = QFileInfo(path).absoluteFilePath();
        entry.format = TakeFormats::Key(format);
        entry.host = QSysInfo::machineHostName();
        entry.marks = marks;
        struct stat st;
        ::stat(QFile::encodeName(path).constData(), &st);
        entry.device = uint64_t(st.st_dev);
        entry.inode = uint64_t(st.st_ino);
        if (format == TakeFormat::Mp3) {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            const QByteArray head = f.read(1 << 20);
            const auto* b = reinterpret_cast<const uint8_t*>(head.constData());
            entry.headerOffset = 10 + ((b[6] & 0x7F) << 21 | (b[7] & 0x7F) << 14 | (b[8] & 0x7F) << 7 | (b[9] & 0x7F));
            entry.headerBytes = CMp3Mender::FrameBytes(b + entry.headerOffset);
        }
        CTakeJournal::Add(entry, &error);
        const int cold = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        ::fdatasync(cold);
        ::posix_fadvise(cold, 0, 0, POSIX_FADV_DONTNEED);
        ::close(cold);
        clock.restart();
        const auto outcomes = CTakeRecovery::RecoverAll();
        const double recoverMs = double(clock.nsecsElapsed()) / 1e6;
        std::printf("%-10s %.1f h (%.2f GB), %zu marks: written in %.0f s; Finish %.0f ms; again in place %.1f ms; "
                    "%zu of %zu marks in place; recovered in %.0f ms (%s), then %zu in place\n",
                    qPrintable(TakeFormats::Name(format)), hours, double(QFileInfo(path).size()) / 1e9, marks.Count(),
                    writeSeconds, finishMs, againMs, inPlace, marks.Count(), recoverMs,
                    outcomes.empty() ? "nothing" : qPrintable(outcomes.front().message), MarksInPlace(path, format, marks));
        std::fflush(stdout);
        QFile::remove(path);
    }
    return 0;
}

// Two minutes of sound like a recording's (two tones, a slow sweep and some noise) through each
// format's writer, in the 100 ms runs a recording gives it; CPU time of this thread, three rounds.
int Formats()
{
    QTemporaryDir dir, state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    constexpr int kSeconds = 120;
    const size_t block = 4410;
    std::vector<int16_t> sound(size_t(kSeconds) * 44100 * 2);
    uint32_t noise = 1;
    for (size_t i = 0; i < sound.size() / 2; ++i) {
        const double t = double(i) / 44100;
        noise = noise * 1664525u + 1013904223u;
        const double n = (double(noise >> 16) / 65536.0 - 0.5) * 0.05;
        const double l = 0.3 * std::sin(2 * M_PI * 440 * t) + 0.2 * std::sin(2 * M_PI * (200 + 50 * t) * t) + n;
        const double r = 0.3 * std::sin(2 * M_PI * 1000 * t) + 0.2 * std::sin(2 * M_PI * (300 + 30 * t) * t) + n;
        sound[i * 2] = int16_t(l * 32767);
        sound[i * 2 + 1] = int16_t(r * 32767);
    }
    for (const TakeFormat format : TakeFormats::kAll) {
        double best = 1e9, worst = 0, total = 0;
        for (int round = 0; round < 3; ++round) {
            const QString path = dir.filePath(QStringLiteral("bench.") + TakeFormats::Key(format));
            auto writer = CreateTakeWriter(format);
            QString error;
            timespec from{}, to{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &from);
            if (!writer->Open(path, 128, &error))
                return 1;
            for (size_t at = 0; at + block <= sound.size() / 2; at += block)
                writer->Write(sound.data() + at * 2, block, &error);
            writer->Finish(&error);
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &to);
            const double cpu = double(to.tv_sec - from.tv_sec) + double(to.tv_nsec - from.tv_nsec) / 1e9;
            best = std::min(best, cpu);
            worst = std::max(worst, cpu);
            total += cpu;
            if (round == 2)
                std::printf("%-10s CPU s per audio s: min %.4f, mean %.4f, max %.4f; %.1f kB per audio s\n",
                            qPrintable(TakeFormats::Name(format)), best / kSeconds, total / 3 / kSeconds,
                            worst / kSeconds, double(QFileInfo(path).size()) / kSeconds / 1000);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray what = argc > 1 ? QByteArray(argv[1]) : QByteArray("hour");
    if (what == "hour")
        return Hour();
    if (what == "latency")
        return Latency();
    if (what == "wakeup")
        return Wakeup();
    if (what == "recover")
        return Recover();
    if (what == "formats")
        return Formats();
    if (what == "damaged")
        return Damaged();
    if (what == "kills")
        return Kills(argc > 2 ? std::atoi(argv[2]) : 20);
    if (what == "long")
        return Long(argc > 2 ? std::atof(argv[2]) : 10.0);
    if (what == "marks")
        return Marks(argc > 2 ? std::atof(argv[2]) : 10.0, argc > 3 ? std::atoi(argv[3]) : 1000,
                     argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString());
    std::fprintf(stderr, "usage: bench_capture hour|latency|wakeup|recover|formats|damaged|kills [N]|long [HOURS]|marks [HOURS [N [FORMAT]]]\n");
    return 2;
}
