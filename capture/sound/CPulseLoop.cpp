#include "capture/sound/CPulseLoop.h"

#include <algorithm>
#include <utility>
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

void CPulseLoop::SetPace(int periodMs)
{
    {
        std::lock_guard napLock(m_napMutex);
        m_nPaceMs = periodMs;
        ++m_nWakeCalls;
    }
    m_napCond.notify_all();
    std::lock_guard lock(m_mutex);
    m_bAnchored = m_bAnchoring = false;
    m_lastInput = {};
    m_awaitFrom.reset();
    m_later = {};
}

void CPulseLoop::NoteInput(int64_t end)
{
    const Clock::time_point now = Clock::now();
    const Clock::duration since = now - std::exchange(m_lastInput, now);
    const auto came = std::chrono::duration<double>(double(end - std::exchange(m_inputEnd, end)) / kRate);
    m_bInputSeen = true;
    // Woken by the input itself, or by the speakers' fragment of the same moment: this is when
    // the input's sound comes. More sound than time since the last is what the server held: it
    // only shows how soon the server hands that over.
    if (m_bWokeBySound && came <= since + kSettle && !m_bAnchoring) {
        m_anchor = m_wokeAt;
        m_anchorEnd = end;
        m_bAnchored = m_bAnchoring = true;
    }
}

void CPulseLoop::CatchUp() { m_bAnchored = false; }

void CPulseLoop::Wake()
{
    {
        std::lock_guard napLock(m_napMutex);
        ++m_nWakeCalls;
    }
    m_napCond.notify_all();
}

std::shared_ptr<void> CPulseLoop::Hurry()
{
    ++m_nHurry;
    Wake();
    return std::shared_ptr<void>(nullptr, [this](void*) { --m_nHurry; });
}

CPulseLoop::Nap CPulseLoop::PacedUntil(Clock::time_point now, Clock::time_point& until)
{
    const int pace = m_nPaceMs.load();
    const bool dataWake = std::exchange(m_bDataWake, false);
    const bool pacedWake = std::exchange(m_bPacedWake, false);
    const bool inputSeen = std::exchange(m_bInputSeen, false);
    if (!dataWake) {
        m_bWokeBySound = false;
        if (std::exchange(m_bAnchoring, false))
            m_anchorEnd = m_inputEnd;
    }
    if (pace <= 0 || m_nHurry > 0)
        return Nap::None;
    const Clock::duration period = std::chrono::milliseconds(pace);
    // What the awaited stream brought let the waiting sound go: it comes that much later than
    // the input, and the paced wake-ups wait for it from now on.
    if (m_awaitFrom && !m_bAwaiting) {
        if (dataWake)
            m_later = std::min<Clock::duration>(std::max(m_later, m_wokeAt - *m_awaitFrom + kSettle), period / 2);
        m_awaitFrom.reset();
    }
    // A paced wake-up that found no input came too soon: wait for the input itself.
    if (pacedWake && !inputSeen) {
        m_bAnchored = false;
        m_nFound = 0;
        if (!m_bProbed)
            m_margin = std::min(m_margin + kMarginStep, std::chrono::milliseconds(pace / 2));
    } else if (pacedWake && ++m_nFound % kNarrowAfter == 0) {
        m_margin = std::max<std::chrono::milliseconds>(kMargin, m_margin - kMarginStep / 4);
    }
    if (dataWake) {
        until = now + kSettle; // the rest of the fragment
        return Nap::Settle;
    }
    if (!m_bAnchored)
        return Nap::None;
    // A run of paced wake-ups that found both streams' sound in tries a little earlier again:
    // the other stream's phase may have moved.
    if (pacedWake && !m_bAwaiting && m_later > Clock::duration{} && ++m_nUnawaited % kNarrowAfter == 0)
        m_later = std::max<Clock::duration>(Clock::duration{}, m_later - kMarginStep / 4);
    // The fragment after the sound taken in so far: the input's frames came a fragment at a time
    // from the anchor on, as fast as they were captured.
    const auto fragment = int64_t(pace) * kRate / 1000;
    const auto due = m_anchor + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(double(m_inputEnd + fragment - m_anchorEnd) / kRate));
    const Clock::duration margin = std::min<Clock::duration>(m_margin, period / 2);
    until = due + margin + m_later;
    m_bProbed = ++m_nPaced % kProbeEvery == 0;
    if (m_bProbed)
        until -= margin;
    // Due already: the server holds sound that came while we could not take it. It is taken
    // as it comes until a wait shows it is all in.
    if (until <= now) {
        m_bAnchored = false;
        return Nap::None;
    }
    // Waiting sound: woken by whatever comes first, and no later than the paced wake-up.
    if (m_bAwaiting) {
        m_nUnawaited = 0;
        if (!m_awaitFrom)
            m_awaitFrom = now;
        return Nap::Await;
    }
    return Nap::Paced;
}

// Called by the loop with the lock held once; waits without it. A look that finds something, or
// is not to wait, is no wake-up: what the last one saw still holds.
int CPulseLoop::Poll(pollfd* fds, unsigned long count, int timeout, void* userdata)
{
    auto* self = static_cast<CPulseLoop*>(userdata);
    int ready = ::poll(fds, count, 0);
    if (ready != 0 || timeout == 0)
        return ready;
    const Clock::time_point start = Clock::now();
    Clock::time_point until;
    const Nap nap = self->PacedUntil(start, until);
    self->m_mutex.unlock();
    if (nap == Nap::Settle || nap == Nap::Paced) {
        if (timeout > 0)
            until = std::min(until, start + std::chrono::milliseconds(timeout));
        std::unique_lock napLock(self->m_napMutex);
        const uint64_t wakes = self->m_nWakeCalls;
        self->m_napCond.wait_until(napLock, until, [&] { return self->m_nWakeCalls != wakes; });
        napLock.unlock();
        ready = ::poll(fds, count, 0);
    }
    bool dataWake = false;
    int left = timeout;
    if (timeout > 0)
        left = std::max(0, timeout - int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count()));
    if (nap == Nap::Await) {
        const int due = int(std::max<int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count()));
        ready = ::poll(fds, count, left < 0 ? due : std::min(left, due));
        dataWake = ready > 0;
        if (left > 0)
            left = std::max(0, left - due);
    }
    if (ready == 0 && left != 0) {
        ready = ::poll(fds, count, left);
        dataWake = ready > 0;
    }
    self->m_mutex.lock();
    self->m_bPacedWake = nap == Nap::Paced && ready > 0 && !dataWake;
    self->m_bDataWake = dataWake;
    if (dataWake) {
        self->m_wokeAt = Clock::now();
        self->m_bWokeBySound = true;
    }
    return ready;
}
