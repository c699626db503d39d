#pragma once
#include <cstdint>
#include <functional>
#include <list>
#include <memory>

struct pa_context;

// The server's change events for several listeners on one connection: libpulse gives a
// connection one subscription and one callback, which the followers of a take share. Runs on the
// connection's thread: create, call and destroy it with the connection locked.
class CServerEvents {
public:
    // type: facility and kind as libpulse tells them (pa_subscription_event_type_t).
    using Listener = std::function<void(int type, uint32_t index)>;

    explicit CServerEvents(pa_context* context);
    CServerEvents(const CServerEvents&) = delete;
    CServerEvents& operator=(const CServerEvents&) = delete;
    ~CServerEvents();

    // Tells listener of the facilities in mask (pa_subscription_mask_t) while the token lives.
    std::shared_ptr<void> Listen(int mask, Listener listener);

private:
    struct Entry {
        int mask;
        Listener listener;
    };
    void Subscribe();

    pa_context* m_context;
    std::list<Entry> m_entries;
    int m_nMask = 0;
    bool m_bTelling = false; // listeners are being told of an event
    // Cleared when this goes: a token that outlives it removes nothing.
    std::shared_ptr<CServerEvents*> m_self;
};
