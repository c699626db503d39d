#include "capture/sound/CPlayerFollower.h"
#include "capture/sound/CPulseConnection.h"

#include <pulse/pulseaudio.h>
#include <algorithm>
#include <utility>

CPlayerFollower::CPlayerFollower(pa_context* context, QString application, Found found, Gone gone)
    : m_context(context), m_strApplication(std::move(application)), m_found(std::move(found)), m_gone(std::move(gone))
{
    pa_context_set_subscribe_callback(
        m_context,
        [](pa_context* c, pa_subscription_event_type_t type, uint32_t index, void* self) {
            OnEvent(c, int(type), index, self);
        },
        this);
    Track(pa_context_subscribe(m_context, PA_SUBSCRIPTION_MASK_SINK_INPUT, nullptr, nullptr));
}

CPlayerFollower::~CPlayerFollower()
{
    pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
    if (pa_operation* op = pa_context_subscribe(m_context, PA_SUBSCRIPTION_MASK_NULL, nullptr, nullptr))
        pa_operation_unref(op);
    for (pa_operation* op : m_ops) {
        if (pa_operation_get_state(op) == PA_OPERATION_RUNNING)
            pa_operation_cancel(op);
        pa_operation_unref(op);
    }
}

void CPlayerFollower::Track(pa_operation* op)
{
    std::erase_if(m_ops, [](pa_operation* o) {
        if (pa_operation_get_state(o) == PA_OPERATION_RUNNING)
            return false;
        pa_operation_unref(o);
        return true;
    });
    if (op)
        m_ops.push_back(op);
}

void CPlayerFollower::OnEvent(pa_context*, int type, uint32_t index, void* userdata)
{
    auto* self = static_cast<CPlayerFollower*>(userdata);
    if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) != PA_SUBSCRIPTION_EVENT_SINK_INPUT)
        return;
    if ((type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE && self->m_following == index) {
        self->m_following.reset();
        self->m_gone();
    }
    self->Look();
}

void CPlayerFollower::Look()
{
    if (m_bLooking) {
        m_bLookAgain = true;
        return;
    }
    m_bLooking = true;
    m_bLookAgain = false;
    m_candidate.reset();
    Track(pa_context_get_sink_input_info_list(
        m_context,
        [](pa_context* c, const pa_sink_input_info* i, int eol, void* userdata) {
            auto* self = static_cast<CPlayerFollower*>(userdata);
            if (!eol) {
                const auto name = [&](const char* key) { return QString::fromUtf8(pa_proplist_gets(i->proplist, key)); };
                const CPulseConnection::Player player{i->index, i->sink, name(PA_PROP_APPLICATION_NAME),
                                                      name(PA_PROP_APPLICATION_PROCESS_BINARY), i->corked != 0};
                // The newest stream that plays.
                if (player.Matches(self->m_strApplication) && !player.corked && (!self->m_candidate || i->index > *self->m_candidate)) {
                    self->m_candidate = i->index;
                    self->m_nCandidateSink = i->sink;
                }
                return;
            }
            self->m_bLooking = false;
            if (self->m_candidate && !self->m_following) {
                self->m_following = self->m_candidate;
                self->m_bReported = false;
                self->Track(pa_context_get_sink_info_by_index(
                    c, self->m_nCandidateSink,
                    [](pa_context*, const pa_sink_info* sink, int last, void* u) {
                        auto* me = static_cast<CPlayerFollower*>(u);
                        if (!last && sink && me->m_following) {
                            me->m_bReported = true;
                            me->m_found(QString::fromUtf8(sink->monitor_source_name), *me->m_following);
                        } else if (last && !std::exchange(me->m_bReported, false)) {
                            me->m_following.reset(); // its sink went meanwhile
                        }
                    },
                    self));
            }
            if (self->m_bLookAgain)
                self->Look();
        },
        this));
}
