#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

struct pa_mainloop;
struct pa_mainloop_api;
struct pollfd;

// The sound server's event loop on a thread of its own, locked and signalled as libpulse's
// threaded loop is, with one difference: while recording it can be paced by the input. The
// server hands a fragment over in pieces, and the speakers' fragments come at another phase;
// waking for each costs the CPU more than the work. Paced, the loop learns when the input's
// fragments come and sleeps until just after the next one is due, then takes everything there
// is in one wake-up. It is never slower than the server: the next fragment is due when the
// sound taken in so far says, and when that moment has passed (the process could not run, or
// the server holds more than a fragment for a stream) the loop wakes for every piece until it
// has caught up.
class CPulseLoop {
public:
    CPulseLoop();
    CPulseLoop(const CPulseLoop&) = delete;
    CPulseLoop& operator=(const CPulseLoop&) = delete;
    ~CPulseLoop();

    pa_mainloop_api* Api() const;
    bool Start();
    // Ends the thread; call without the lock held.
    void Stop();

    // Held by the loop's thread while it runs callbacks; recursive.
    void Lock() { m_mutex.lock(); }
    void Unlock() { m_mutex.unlock(); }
    // With the lock held once: gives it up until Signal.
    void Wait() { m_cond.wait(m_mutex); }
    // The same, but gives up after ms milliseconds; false when it did.
    bool WaitFor(int ms) { return m_cond.wait_for(m_mutex, std::chrono::milliseconds(ms)) == std::cv_status::no_timeout; }
    void Signal() { m_cond.notify_all(); }

    // The input's fragment length in ms; 0 ends pacing.
    void SetPace(int periodMs);
    // Called from a callback that brought input sound; end: the input's number after its
    // newest frame.
    void NoteInput(int64_t end);
    // The server holds more for a stream than a fragment: the loop takes it in as it comes
    // until it waits for sound again.
    void CatchUp();
    // Called from a callback: whether sound taken in waits for another stream's of the same
    // time. The loop then wakes when that comes, not with the input's next fragment (a kill
    // would lose both fragments), and learns how much later than the input the other stream
    // comes, so that its paced wake-ups come then and take both.
    void Await(bool waiting) { m_bAwaiting = waiting; }
    // Ends a paced sleep: an answer from the server is awaited.
    void Wake();
    // Unpaced while the token lives: something waits for a chain of the server's answers (a
    // stream being found and connected), each of which would otherwise wait for the input.
    std::shared_ptr<void> Hurry();

    // How long after the input's fragment is due the loop wakes at first, and how long it lets
    // the rest of a fragment come in after a wake-up that the fragment's first piece caused.
    static constexpr std::chrono::milliseconds kMargin{40}, kSettle{5};
    // A server that hands the input out in cycles of its own lets fragments come later than the
    // margin: each wake-up that finds none widens it by a step (up to half a fragment), and a
    // run of wake-ups that all found theirs narrows it by a quarter step again.
    static constexpr std::chrono::milliseconds kMarginStep{20};
    static constexpr int kNarrowAfter = 40;
    // One paced wake-up in this many comes when the fragment is due, not after: the device's
    // clock may run ahead of ours.
    static constexpr int kProbeEvery = 200;
    static constexpr int kRate = 44100;

private:
    using Clock = std::chrono::steady_clock;
    static int Poll(pollfd* fds, unsigned long count, int timeout, void* self);
    // Whether to sleep before waiting for the server, and until when; with the lock held.
    enum class Nap { None, Settle, Paced, Await };
    Nap PacedUntil(Clock::time_point now, Clock::time_point& until);
    void Run();

    pa_mainloop* m_loop;
    std::thread m_thread;
    std::recursive_mutex m_mutex;
    std::condition_variable_any m_cond;

    std::atomic<int> m_nPaceMs{0};
    std::atomic<int> m_nHurry{0};
    // The loop's thread's, under m_mutex:
    Clock::time_point m_anchor;  // when an input fragment came in, seen as it came
    bool m_bAnchored = false;
    bool m_bAnchoring = false;   // the wake-up that anchors is still taking the input in
    int64_t m_anchorEnd = 0;     // the input's number after the frames taken in by the anchor
    int64_t m_inputEnd = 0;      // the input's number after its newest frame
    Clock::time_point m_wokeAt;  // the last wake-up, when sound ended a blocking wait
    bool m_bDataWake = false;
    bool m_bWokeBySound = false; // this wake-up, and the settling after it, began when sound
                                 // ended a blocking wait
    bool m_bPacedWake = false;   // the last wake-up ended a paced sleep
    bool m_bInputSeen = false;   // input came in since the last wake-up
    Clock::time_point m_lastInput;
    int m_nPaced = 0;
    std::chrono::milliseconds m_margin = kMargin;
    int m_nFound = 0;            // paced wake-ups in a row that found the input
    bool m_bProbed = false;      // the last paced sleep was a probe
    bool m_bAwaiting = false;    // taken-in sound waits for another stream's
    std::optional<Clock::time_point> m_awaitFrom; // the wake-up that left sound waiting
    Clock::duration m_later{};   // how much later than the input's the other stream's fragments come
    int m_nUnawaited = 0;        // paced wake-ups in a row that left nothing waiting
    std::mutex m_napMutex;
    std::condition_variable m_napCond;
    uint64_t m_nWakeCalls = 0;   // under m_napMutex
};
