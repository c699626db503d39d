#include "capture/sound/CPlayerFollower.h"
#include "capture/sound/CPulseConnection.h"
#include "capture/sound/CPulseLoop.h"

#include <pulse/pulseaudio.h>
#include <algorithm>
#include <utility>

CPlayerFollower::CPlayerFollower(pa_context* context, CPulseLoop* loop, QString application, Found found, Gone gone)
    : m_context(context), m_loop(loop), m_strApplication(std::move(application)), m_found(std::move(found)), m_gone(std::move(gone))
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

void CPlayerFollower::Hurry()
{
    if (!m_bLooking && m_asks.empty())
        m_hurry.reset();
    else if (!m_hurry && m_loop)
        m_hurry = m_loop->Hurry();
}

void CPlayerFollower::OnEvent(pa_context*, int type, uint32_t index, void* userdata)
{
    auto* self = static_cast<CPlayerFollower*>(userdata);
    if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) != PA_SUBSCRIPTION_EVENT_SINK_INPUT)
        return;
    if ((type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE)
        self->Lost(index);
    self->Look();
}

void CPlayerFollower::Lost(uint32_t player)
{
    if (m_following.erase(player))
        m_gone(player);
}

void CPlayerFollower::Look()
{
    if (m_bLooking) {
        m_bLookAgain = true;
        return;
    }
    m_bLooking = true;
    m_bLookAgain = false;
    m_playing.clear();
    Hurry();
    Track(pa_context_get_sink_input_info_list(
        m_context,
        [](pa_context* c, const pa_sink_input_info* i, int eol, void* userdata) {
            auto* self = static_cast<CPlayerFollower*>(userdata);
            if (!eol) {
                const CPulseConnection::Player player = CPulseConnection::Player::From(*i);
                if (player.Matches(self->m_strApplication) && !player.corked)
                    self->m_playing[player.index] = player.sink;
                return;
            }
            self->m_bLooking = false;
            // A stream paused or moved to another sink is told gone; when it plays again it is
            // found anew, and placed by its own timing.
            std::vector<uint32_t> lost;
            for (const auto& [player, sink] : self->m_following) {
                const auto playing = self->m_playing.find(player);
                if (playing == self->m_playing.end() || playing->second != sink)
                    lost.push_back(player);
            }
            for (const uint32_t player : lost)
                self->Lost(player);
            for (const auto& [player, sink] : self->m_playing) {
                if (self->m_following.count(player))
                    continue;
                self->m_following[player] = sink;
                self->m_asks.push_back({self, player, sink, false});
                self->Track(pa_context_get_sink_info_by_index(
                    c, sink,
                    [](pa_context*, const pa_sink_info* info, int last, void* u) {
                        auto* ask = static_cast<Ask*>(u);
                        CPlayerFollower* me = ask->self;
                        const auto followed = me->m_following.find(ask->player);
                        const bool still = followed != me->m_following.end() && followed->second == ask->sink;
                        if (!last && info && still) {
                            ask->told = true;
                            me->m_found(QString::fromUtf8(info->monitor_source_name), ask->player);
                        } else if (last) {
                            if (still && !ask->told)
                                me->m_following.erase(followed); // its sink went meanwhile
                            me->m_asks.remove_if([ask](const Ask& a) { return &a == ask; });
                            me->Hurry();
                        }
                    },
                    &self->m_asks.back()));
            }
            if (self->m_bLookAgain)
                self->Look();
            self->Hurry();
        },
        this));
}
