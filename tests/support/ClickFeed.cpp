#include "ClickFeed.h"
#include "PulseServer.h"

#include <QFile>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace {

constexpr int kPieceMs = 10;
constexpr int kClickFrames = 220;
constexpr double kClickHz = 2000;

} // namespace

ClickFeed::ClickFeed(const PulseServer& server) : m_server(server) {}

ClickFeed::~ClickFeed() { Stop(); }

bool ClickFeed::AddPipeSource(const QString& name, const QString& description, double ppm, std::vector<float> sound)
{
    auto out = std::make_unique<Output>();
    out->pipe = true;
    out->sound = std::move(sound);
    out->ppm = ppm;
    out->target = m_dir.filePath(name + ".fifo");
    QString quoted = description;
    quoted.remove(u'"').remove(u'\'');
    m_server.Pactl({"load-module", "module-pipe-source", "source_name=" + name, "file=" + out->target, "format=s16le",
                    "rate=44100", "channels=2", "source_properties='device.description=\"" + quoted + "\"'"});
    // The server holds the FIFO open for reading once the source is there.
    for (int i = 0; i < 100 && out->fd < 0; ++i) {
        out->fd = ::open(out->target.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (out->fd < 0)
            QThread::msleep(20);
    }
    if (out->fd < 0)
        return false;
    m_outputs.push_back(std::move(out));
    return true;
}

void ClickFeed::AddPlayer(const QString& sink, int latencyMs, double startAt, std::vector<float> sound)
{
    auto out = std::make_unique<Output>();
    out->sound = std::move(sound);
    out->target = sink;
    out->latencyMs = latencyMs;
    out->startAt = startAt;
    m_outputs.push_back(std::move(out));
}

bool ClickFeed::StartPlayer(Output& out)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    // It says on stderr when its stream is there.
    const std::string said = m_dir.filePath(QStringLiteral("player%1.txt").arg(m_nPlayers++)).toStdString();
    out.said = QString::fromStdString(said);
    posix_spawn_file_actions_addopen(&actions, 2, said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string latency = "--latency-msec=" + std::to_string(out.latencyMs);
    const std::string sink = out.target.toStdString();
    std::vector<std::string> args{"pacat", "-v", "--raw", "--format=s16le", "--rate=44100", "--channels=2", latency,
                                  "-d", sink};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, "pacat", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    if (failed != 0) {
        ::close(fds[1]);
        return false;
    }
    ::fcntl(fds[1], F_SETFL, O_NONBLOCK);
    out.fd = fds[1];
    out.pid = pid;
    return true;
}

void ClickFeed::Start(double firstClick, int leaveOut)
{
    m_nLeaveOut = leaveOut;
    // The players from the start connect first, so that nothing waits in their pipes: a click
    // reaches the sink the player's latency after it was written.
    for (const auto& out : m_outputs) {
        if (out->pipe || out->startAt > 0 || !StartPlayer(*out))
            continue;
        QFile said(out->said);
        for (int i = 0; i < 500; ++i) {
            if (said.open(QIODevice::ReadOnly) && said.readAll().contains("Stream successfully created"))
                break;
            said.close();
            QThread::msleep(10);
        }
    }
    m_firstClick = firstClick;
    m_start = std::chrono::steady_clock::now();
    m_bStop = false;
    m_thread = std::thread([this] { Run(); });
}

double ClickFeed::Elapsed() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

void ClickFeed::Stop()
{
    m_bStop = true;
    if (m_thread.joinable())
        m_thread.join();
    for (const auto& out : m_outputs) {
        if (out->fd >= 0)
            ::close(std::exchange(out->fd, -1));
        if (out->pid > 0) {
            ::kill(out->pid, SIGTERM);
            ::waitpid(std::exchange(out->pid, -1), nullptr, 0);
        }
    }
}

void ClickFeed::Run()
{
    // A player that ended makes a write fail, not the test.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (int64_t piece = 1; !m_bStop; ++piece) {
        next.tv_nsec += kPieceMs * 1000000L;
        if (next.tv_nsec >= 1000000000L) {
            next.tv_nsec -= 1000000000L;
            ++next.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        const double until = double(piece * kPieceMs) / 1000;
        for (const auto& out : m_outputs)
            Write(*out, until);
    }
}

// A clock that runs fast takes more frames of the same sound a second: frame i is the sound at
// i / rate seconds.
void ClickFeed::Play(const Output& out, int64_t from, int64_t due, double rate, std::vector<int16_t>& piece) const
{
    for (int64_t i = from; i < due; ++i) {
        const double at = (double(i) / rate - m_firstClick) * kRate;
        if (at < 0)
            continue;
        const auto k = size_t(at);
        if (k + 1 >= out.sound.size())
            break;
        const double v = out.sound[k] + (at - double(k)) * (out.sound[k + 1] - out.sound[k]);
        piece[size_t(i - from) * 2] = piece[size_t(i - from) * 2 + 1] = int16_t(std::clamp(v * 32768, -32768.0, 32767.0));
    }
}

// The frames of out's clock up to until seconds, with the clicks that lie in them; a pipe's
// writer that stalls, or a full pipe (its source not running), loses them as a device would.
void ClickFeed::Write(Output& out, double until)
{
    const double rate = kRate * (1 + out.ppm * 1e-6);
    const auto due = int64_t(until * rate);
    if (!out.pipe && out.fd < 0) {
        if (until < out.startAt || !StartPlayer(out)) {
            out.frames = due;
            return;
        }
    }
    const int64_t from = out.frames;
    out.frames = due;
    if (due <= from || (out.pipe && m_bStalled))
        return;
    std::vector<int16_t> piece(size_t(due - from) * 2, 0);
    if (!out.sound.empty())
        Play(out, from, due, rate, piece);
    const double firstInPiece = std::max(0.0, std::floor((double(from - kClickFrames) / rate - m_firstClick) / kEvery));
    for (double k = firstInPiece; out.sound.empty(); ++k) {
        const auto at = int64_t((m_firstClick + k * kEvery) * rate);
        if (at >= due)
            break;
        if (m_nLeaveOut > 0 && int64_t(k) % m_nLeaveOut == 0)
            continue;
        for (int64_t i = std::max(at, from); i < std::min(at + kClickFrames, due); ++i)
            piece[size_t(i - from) * 2] = piece[size_t(i - from) * 2 + 1] =
                int16_t(24576 * std::sin(2 * M_PI * kClickHz * double(i - at) / kRate));
    }
    const char* bytes = reinterpret_cast<const char*>(piece.data());
    const size_t size = piece.size() * 2;
    // A source nobody records does not read, nor a player that has not connected yet: what they
    // missed is gone, as a device's would be, rather than waiting in the pipe and making the
    // sound late. A player keeps its own latency's worth.
    const size_t keeps = out.pipe ? 2 * size : size_t(out.latencyMs + 20) * kRate / 1000 * 4;
    int queued = 0;
    if (::ioctl(out.fd, FIONREAD, &queued) == 0 && size_t(queued) > keeps)
        return;
    (void)!::write(out.fd, bytes, size); // at most PIPE_BUF: all of it or nothing
}
