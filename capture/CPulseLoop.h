#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

struct pa_mainloop;
struct pa_mainloop_api;
struct pollfd;

// The sound server's event loop on a thread of its own, locked and signalled as libpulse's
// threaded loop is.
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

private:
    static int Poll(pollfd* fds, unsigned long count, int timeout, void* self);
    void Run();

    pa_mainloop* m_loop;
    std::thread m_thread;
    std::recursive_mutex m_mutex;
    std::condition_variable_any m_cond;
};
