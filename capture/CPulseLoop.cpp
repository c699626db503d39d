/*
 * Runs a libpulse main loop on its own thread, holding the mutex through callbacks and giving it
 * up while polling, so other threads can get in.
 */
#include "CPulseLoop.h"

#include <poll.h>
#include <pthread.h>
#include <pulse/mainloop.h>

CPulseLoop::CPulseLoop() : m_loop(pa_mainloop_new())
{
    if (m_loop)
        pa_mainloop_set_poll_func(m_loop, &CPulseLoop::Poll, this);
}

CPulseLoop::~CPulseLoop()
{
    // The thread must have ended before the loop it runs is freed.
    Stop();
    if (m_loop)
        pa_mainloop_free(m_loop);
}

pa_mainloop_api* CPulseLoop::Api() const { return m_loop ? pa_mainloop_get_api(m_loop) : nullptr; }

bool CPulseLoop::Start()
{
    if (!m_loop || m_thread.joinable())
        return false;
    m_thread = std::thread([this] { Run(); });
    return true;
}

void CPulseLoop::Stop()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        pa_mainloop_quit(m_loop, 0);
    }
    // Joined with the lock released: the thread has to retake the mutex in Poll before it can
    // return.
    m_thread.join();
}

void CPulseLoop::Run()
{
    pthread_setname_np(pthread_self(), "skinrec-sound"); // found by name in top and the benchmarks
    // Taken once, so the single unlock in Poll really frees this recursive mutex.
    std::lock_guard lock(m_mutex);
    int result = 0;
    pa_mainloop_run(m_loop, &result);
}

// Called by the loop with the lock held once; waits without it.
int CPulseLoop::Poll(pollfd* fds, unsigned long count, int timeout, void* userdata)
{
    auto* self = static_cast<CPulseLoop*>(userdata);
    self->m_mutex.unlock();
    const int ready = ::poll(fds, count, timeout);
    self->m_mutex.lock();
    return ready;
}
