#include "capture/sound/CServerEvents.h"

#include <pulse/pulseaudio.h>
#include <list>

CServerEvents::CServerEvents(pa_context* context) : m_context(context), m_self(std::make_shared<CServerEvents*>(this))
{
    pa_context_set_subscribe_callback(
        m_context,
        [](pa_context*, pa_subscription_event_type_t type, uint32_t index, void* userdata) {
            auto* self = static_cast<CServerEvents*>(userdata);
            const int facility = 1 << (type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK);
            // A listener may stop listening, itself or another, from its callback: entries go
            // once every listener has been told.
            self->m_bTelling = true;
            for (Entry& entry : self->m_entries)
                if ((entry.mask & facility) && entry.listener)
                    entry.listener(int(type), index);
            self->m_bTelling = false;
            if (std::erase_if(self->m_entries, [](const Entry& e) { return !e.listener; }) > 0)
                self->Subscribe();
        },
        this);
}

CServerEvents::~CServerEvents()
{
    *m_self = nullptr;
    pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
    if (m_nMask != 0)
        if (pa_operation* op = pa_context_subscribe(m_context, PA_SUBSCRIPTION_MASK_NULL, nullptr, nullptr))
            pa_operation_unref(op);
}

std::shared_ptr<void> CServerEvents::Listen(int mask, Listener listener)
{
    m_entries.push_back({mask, std::move(listener)});
    const auto entry = std::prev(m_entries.end());
    Subscribe();
    std::weak_ptr<CServerEvents*> self = m_self;
    return std::shared_ptr<void>(nullptr, [self, entry](void*) {
        const auto owner = self.lock();
        if (!owner || !*owner)
            return;
        if ((*owner)->m_bTelling) {
            entry->listener = nullptr;
            entry->mask = 0;
            return;
        }
        (*owner)->m_entries.erase(entry);
        (*owner)->Subscribe();
    });
}

void CServerEvents::Subscribe()
{
    int mask = 0;
    for (const Entry& e : m_entries)
        mask |= e.mask;
    if (mask == m_nMask)
        return;
    m_nMask = mask;
    if (pa_operation* op = pa_context_subscribe(m_context, pa_subscription_mask_t(mask), nullptr, nullptr))
        pa_operation_unref(op);
}
