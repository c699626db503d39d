#pragma once
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class PulseServer;

// Sources that behave as devices do. One writer, paced by the monotonic clock in 10 ms pieces,
// writes the same clicks at the same instants into each of its outputs:
// - a pipe source: a microphone with a clock of its own, fed at 44100 × (1 + ppm·10⁻⁶) frames a
//   second (on PulseAudio it delivers at its writer's pace; a writer that stops is a source that
//   stalls);
// - a sink through pacat with a latency of its own: a player and its buffer (1 s makes the sink
//   hand its sound over a second at a time); from a moment on, so that the sink has no player
//   and delivers nothing until then.
// A click is 5 ms of 2 kHz at 3/4 of full scale on both channels (lossy codecs keep it), every
// kEvery seconds from the first on; every n-th one may be left out, to tell the clicks apart.
// An output given a sound of its own (mono, −1 … 1, at kRate of the writer's clock) plays that
// instead, from the first click's moment on, on both channels, then silence.
class ClickFeed {
public:
    static constexpr int kRate = 44100;
    static constexpr double kEvery = 0.37; // not a multiple of any fragment

    explicit ClickFeed(const PulseServer& server);
    ClickFeed(const ClickFeed&) = delete;
    ClickFeed& operator=(const ClickFeed&) = delete;
    ~ClickFeed();

    // A pipe source of that name and description; false when the server refuses it.
    bool AddPipeSource(const QString& name, const QString& description, double ppm = 0,
                       std::vector<float> sound = {});
    // Plays into sink with latencyMs of buffer, from startAt seconds after Start on.
    void AddPlayer(const QString& sink, int latencyMs, double startAt = 0, std::vector<float> sound = {});
    // Starts writing: the first click (number 0) firstClick seconds from now; with leaveOut,
    // the clicks whose number is a multiple of it are not played.
    void Start(double firstClick, int leaveOut = 0);
    // The pipe sources' writer stops writing, or goes on (with what is due from then on).
    void StallPipes(bool stalled) { m_bStalled = stalled; }
    // Seconds since Start.
    double Elapsed() const;
    void Stop();

private:
    struct Output {
        bool pipe = false;
        QString target; // the FIFO, or the sink
        int latencyMs = 0;
        double ppm = 0, startAt = 0;
        int fd = -1;
        int pid = -1; // pacat's
        QString said;  // what it says on stderr
        int64_t frames = 0; // written, or due, so far
        std::vector<float> sound; // instead of the clicks
    };
    // The output's sound in frames from..due of its clock, into piece.
    void Play(const Output& out, int64_t from, int64_t due, double rate, std::vector<int16_t>& piece) const;
    void Run();
    void Write(Output& out, double until);
    bool StartPlayer(Output& out);

    const PulseServer& m_server;
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<Output>> m_outputs;
    double m_firstClick = 0;
    int m_nLeaveOut = 0;
    int m_nPlayers = 0;
    std::chrono::steady_clock::time_point m_start;
    std::atomic<bool> m_bStalled{false}, m_bStop{false};
    std::thread m_thread;
};
