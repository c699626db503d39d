/*
 * Connects to the sound server and turns libpulse's asynchronous queries into calls that block and
 * return plain values. Ensure builds the loop and the context and waits until the context is
 * ready; each query then takes the lock, passes a context on its own stack to a callback on the
 * loop's thread, and sleeps in Wait until that callback signals, the operation ends or kAnswerMs
 * runs out. Waiting gives up one level of the recursive lock, so the queries must not be called
 * with a Lock already held.
 */
#include "capture/sound/CPulseConnection.h"

#include <QElapsedTimer>
#include <pulse/pulseaudio.h>


namespace {

// Runs one query and waits for its end; list callbacks call Signal on their last entry.
struct Waiter {
    CPulseLoop* loop;
    bool done = false;
    void Signal()
    {
        // Set before the signal and under the loop's lock, which callbacks run with, so the
        // waiting thread cannot miss it.
        done = true;
        loop->Signal();
    }
};

// A server that stops answering mid-query leaves the query unanswered, not the program stuck.
void Wait(CPulseLoop* loop, pa_operation* op, Waiter& w)
{
    // libpulse returns null when it could not issue the query; the caller then returns its result
    // as initialised, empty or false.
    if (!op)
        return;
    loop->Wake(); // a recording's loop may be sleeping until the input's next fragment
    QElapsedTimer clock;
    clock.start();
    // Signals are shared with the context's state changes, so both conditions are checked again
    // after each wake-up.
    while (!w.done && pa_operation_get_state(op) == PA_OPERATION_RUNNING) {
        // Measured from the start, not from the last wake-up: one after 1200 ms leaves 3800 of the
        // 5000.
        const qint64 left = CPulseConnection::kAnswerMs - clock.elapsed();
        if (left <= 0) {
            // The callback's user data is on the caller's stack; cancelling keeps a late answer
            // from writing there after the caller has returned.
            pa_operation_cancel(op);
            break;
        }
        loop->WaitFor(int(left));
    }
    pa_operation_unref(op);
}

// A property that is not set comes as null and becomes a null string.
QString Str(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

template <class Info> void ReadPorts(const Info* i, CPulseConnection::Device& d)
{
    for (uint32_t p = 0; p < i->n_ports; ++p)
        d.ports.push_back({Str(i->ports[p]->name), Str(i->ports[p]->description), i->ports[p]->priority});
    if (i->active_port)
        d.activePort = Str(i->active_port->name);
}

// Signals every change, good or bad; Ensure reads the state itself and decides.
void OnContextState(pa_context*, void* userdata) { static_cast<CPulseLoop*>(userdata)->Signal(); }

} // namespace

// Keeps a plain pointer to the loop, which must outlive the lock; without a loop it does nothing.
CPulseConnection::Lock::Lock(const CPulseConnection& c) : m_loop(c.m_loop.get())
{
    if (m_loop)
        m_loop->Lock();
}

CPulseConnection::Lock::~Lock()
{
    if (m_loop)
        m_loop->Unlock();
}

CPulseConnection::CPulseConnection() = default;

CPulseConnection::~CPulseConnection() { Disconnect(); }

bool CPulseConnection::IsReady() const
{
    if (!m_context)
        return false;
    Lock lock(*this);
    return pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

void CPulseConnection::Disconnect()
{
    // Stopping joins the thread, which needs the lock to finish, so never disconnect while holding
    // a Lock. With the thread gone the context can be taken down unlocked, and the loop goes last
    // because the context uses its API.
    if (m_loop)
        m_loop->Stop();
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    m_loop.reset();
}

bool CPulseConnection::Ensure(QString* error)
{
    if (IsReady())
        return true;
    // Clears away what is left of a connection that failed, so that the new one starts from
    // nothing.
    Disconnect();
    const QString notRunning = NotRunning();
    const auto now = std::chrono::steady_clock::now();
    // For ten seconds after a wait that ran out, calls fail at once, so that repeated ones do not
    // each block for five.
    if (m_bUnanswered && now - m_tUnanswered < std::chrono::milliseconds(2 * kAnswerMs)) {
        *error = NotAnswering();
        return false;
    }
    m_bUnanswered = false;
    m_loop = std::make_unique<CPulseLoop>();
    if (!m_loop->Api()) {
        *error = notRunning;
        m_loop.reset();
        return false;
    }
    // The loop's thread does not run yet, so the context is set up without the lock.
    m_context = pa_context_new(m_loop->Api(), "skinrec");
    pa_context_set_state_callback(m_context, OnContextState, m_loop.get());
    // Never start a server of our own: the desktop's is the one to record from.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || !m_loop->Start()) {
        *error = notRunning;
        Disconnect();
        return false;
    }
    bool ready = false;
    bool unanswered = false;
    {
        // The scope ends the lock before the Disconnect below, which could not join the thread
        // otherwise.
        Lock lock(*this);
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            // Read before the first wait: the context may have become ready before the lock was
            // taken, and no further signal would come.
            const pa_context_state_t s = pa_context_get_state(m_context);
            if (s == PA_CONTEXT_READY) {
                ready = true;
                break;
            }
            // The connection failed or was ended, which counts as not running, not as unanswered.
            if (!PA_CONTEXT_IS_GOOD(s))
                break;
            // Accepted but silent: a stopped or hung server.
            const qint64 left = kAnswerMs - clock.elapsed();
            if (left <= 0) {
                unanswered = true;
                break;
            }
            m_loop->WaitFor(int(left));
        }
    }
    if (!ready) {
        *error = unanswered ? NotAnswering() : notRunning;
        Disconnect();
        // Only a wait that ran out is remembered; after a refused connection the next call tries
        // again at once.
        m_bUnanswered = unanswered;
        m_tUnanswered = std::chrono::steady_clock::now();
    }
    return ready;
}

namespace {

// The fields sinks and sources share; each kind adds its own.
void ReadDevice(const pa_sink_info* i, CPulseConnection::Device& d)
{
    d.monitorSource = Str(i->monitor_source_name);
}

void ReadDevice(const pa_source_info* i, CPulseConnection::Device& d)
{
    // A source that monitors no sink has the invalid index here.
    d.isMonitor = i->monitor_of_sink != PA_INVALID_INDEX;
    d.master = Str(pa_proplist_gets(i->proplist, PA_PROP_DEVICE_MASTER_DEVICE));
}

// Lists sinks or sources with one of libpulse's list queries, waiting for its last entry.
template <class Info, class Query>
std::vector<CPulseConnection::Device> ListDevices(CPulseLoop* loop, pa_context* context, Query query)
{
    // The callback must convert to a plain C function pointer and so captures nothing; what it
    // needs comes through this struct.
    struct Ctx {
        Waiter w;
        std::vector<CPulseConnection::Device> out;
    } ctx{{loop}, {}};
    pa_operation* op = query(
        context,
        [](pa_context*, const Info* i, int eol, void* u) {
            auto* c = static_cast<Ctx*>(u);
            // Also nonzero, but negative, when the query failed: the wait ends then too, with what
            // had been listed so far.
            if (eol) {
                c->w.Signal();
                return;
            }
            CPulseConnection::Device d;
            d.index = i->index;
            d.name = Str(i->name);
            d.description = Str(i->description);
            ReadDevice(i, d);
            ReadPorts(i, d);
            c->out.push_back(std::move(d));
        },
        &ctx);
    Wait(loop, op, ctx.w);
    return ctx.out;
}

} // namespace

std::vector<CPulseConnection::Device> CPulseConnection::Sinks()
{
    if (!IsReady())
        return {};
    Lock lock(*this);
    return ListDevices<pa_sink_info>(m_loop.get(), m_context, pa_context_get_sink_info_list);
}

std::vector<CPulseConnection::Device> CPulseConnection::Sources()
{
    if (!IsReady())
        return {};
    Lock lock(*this);
    return ListDevices<pa_source_info>(m_loop.get(), m_context, pa_context_get_source_info_list);
}

CPulseConnection::Player CPulseConnection::Player::From(const pa_sink_input_info& info)
{
    // The strings are copied, as libpulse's info lasts only for the callback.
    return {info.index, info.sink, Str(pa_proplist_gets(info.proplist, PA_PROP_APPLICATION_NAME)),
            Str(pa_proplist_gets(info.proplist, PA_PROP_APPLICATION_PROCESS_BINARY)), info.corked != 0};
}

// Lists the streams of all applications, paused ones included; choosing among them is left to
// Matches and corked.
std::vector<CPulseConnection::Player> CPulseConnection::Players()
{
    if (!IsReady())
        return {};
    struct Ctx {
        Waiter w;
        std::vector<Player> out;
    } ctx{{m_loop.get()}, {}};
    Lock lock(*this);
    pa_operation* op = pa_context_get_sink_input_info_list(
        m_context,
        [](pa_context*, const pa_sink_input_info* i, int eol, void* u) {
            auto* c = static_cast<Ctx*>(u);
            if (eol) {
                c->w.Signal();
                return;
            }
            c->out.push_back(Player::From(*i));
        },
        &ctx);
    Wait(m_loop.get(), op, ctx.w);
    return ctx.out;
}

CPulseConnection::Defaults CPulseConnection::ServerDefaults()
{
    if (!IsReady())
        return {};
    struct Ctx {
        Waiter w;
        Defaults d;
    } ctx{{m_loop.get()}, {}};
    Lock lock(*this);
    pa_operation* op = pa_context_get_server_info(
        m_context,
        [](pa_context*, const pa_server_info* i, void* u) {
            auto* c = static_cast<Ctx*>(u);
            // A single answer, not a list: null means the query failed, and both names stay empty.
            if (i)
                c->d = {Str(i->default_sink_name), Str(i->default_source_name)};
            c->w.Signal();
        },
        &ctx);
    Wait(m_loop.get(), op, ctx.w);
    return ctx.d;
}

bool CPulseConnection::SetSourcePort(const QString& source, const QString& port)
{
    if (!IsReady())
        return false;
    struct Ctx {
        Waiter w;
        // Stays false when the request is not issued, is refused or gets no answer in time.
        bool ok = false;
    } ctx{{m_loop.get()}};
    Lock lock(*this);
    pa_operation* op = pa_context_set_source_port_by_name(
        m_context, source.toUtf8().constData(), port.toUtf8().constData(),
        [](pa_context*, int success, void* u) {
            auto* c = static_cast<Ctx*>(u);
            c->ok = success != 0;
            c->w.Signal();
        },
        &ctx);
    Wait(m_loop.get(), op, ctx.w);
    return ctx.ok;
}
