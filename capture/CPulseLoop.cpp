#include "CPulseLoop.h"

#include <algorithm>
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
    m_thread.join();
}

void CPulseLoop::Run()
{
    pthread_setname_np(pthread_self(), "skinrec-sound"); // found by name in top and the benchmarks
    std::lock_guard lock(m_mutex);
    int result = 0;
    pa_mainloop_run(m_loop, &result);
}

// Called by the loop with the lock held once; waits without it.
void CPulseLoop::SetQuantum(int ms)
{
    {
        std::lock_guard napLock(m_napMutex);
        m_nQuantumMs = ms;
    }
    m_napCond.notify_all();
}

int CPulseLoop::Poll(pollfd* fds, unsigned long count, int timeout, void* userdata)
{
    auto* self = static_cast<CPulseLoop*>(userdata);
    self->m_mutex.unlock();
    int ready = ::poll(fds, count, 0);
    if (ready == 0 && timeout != 0) {
        int left = timeout;
        const int quantum = self->m_nQuantumMs.load();
        if (quantum > 0) {
            const int nap = timeout < 0 ? quantum : std::min(quantum, timeout);
            {
                // Ends early when the quantum is switched off, so that a new stream's set-up never waits.
                std::unique_lock napLock(self->m_napMutex);
                self->m_napCond.wait_for(napLock, std::chrono::milliseconds(nap),
                                         [self] { return self->m_nQuantumMs.load() == 0; });
            }
            ready = ::poll(fds, count, 0);
            left = timeout < 0 ? -1 : timeout - nap;
        }
        if (ready == 0 && left != 0)
            ready = ::poll(fds, count, left);
    }
    self->m_mutex.lock();
    return ready;
}
