#include "capture/sound/CPlayerFollower.h"
#include "capture/sound/CApplicationMatch.h"
#include "capture/sound/CPulseLoop.h"
#include "capture/sound/CServerEvents.h"

#include <pulse/pulseaudio.h>
#include <algorithm>
#include <utility>

CPlayerFollower::CPlayerFollower(pa_context* context, CServerEvents& events, CPulseLoop* loop, QString application,
                                 Found found, Gone gone)
    : m_context(context), m_loop(loop), m_strApplication(std::move(application)), m_found(std::move(found)),
      m_gone(std::move(gone))
{
    m_listening = events.Listen(PA_SUBSCRIPTION_MASK_SINK_INPUT, [this](int type, uint32_t index) { OnEvent(type, index); });
}

CPlayerFollower::~CPlayerFollower()
{
    m_listening.reset();
}

void CPlayerFollower::Hurry()
{
    if (!m_bLooking && m_asks.empty())
        m_hurry.reset();
    else if (!m_hurry && m_loop)
        m_hurry = m_loop->Hurry();
}

void CPlayerFollower::OnEvent(int type, uint32_t index)
{
    if ((type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE)
        Lost(index);
    Look();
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
    m_listed.clear();
    Hurry();
    m_ops.Track(pa_context_get_sink_input_info_list(
        m_context,
        [](pa_context*, const pa_sink_input_info* i, int eol, void* userdata) {
            auto* self = static_cast<CPlayerFollower*>(userdata);
            if (!eol) {
                self->m_listed.push_back(CPulseConnection::Player::From(*i));
                return;
            }
            self->m_bLooking = false;
            self->Listed();
            if (self->m_bLookAgain)
                self->Look();
            self->Hurry();
        },
        this));
}

void CPlayerFollower::Listed()
{
    if (!m_app) {
        const std::vector<CPulseConnection::Player> named = CApplicationMatch::Named(m_strApplication, m_listed);
        if (!named.empty())
            m_app = named.front();
        else if (!std::exchange(m_bLookedOnce, true) && m_none)
            m_none();
    }
    m_bLookedOnce = true;
    // The application's playing streams, and the sink each plays to.
    std::map<uint32_t, uint32_t> playing;
    for (const CPulseConnection::Player& p : m_listed)
        if (m_app && CApplicationMatch::SameApplication(p, *m_app) && !p.corked)
            playing[p.index] = p.sink;
    // A stream paused or moved to another sink is told gone; when it plays again it is found
    // anew, and placed by its own timing.
    std::vector<uint32_t> lost;
    for (const auto& [player, sink] : m_following) {
        const auto now = playing.find(player);
        if (now == playing.end() || now->second != sink)
            lost.push_back(player);
    }
    for (const uint32_t player : lost)
        Lost(player);
    for (const auto& [player, sink] : playing) {
        if (m_following.count(player))
            continue;
        m_following[player] = sink;
        m_asks.push_back({this, player, sink, false});
        m_ops.Track(pa_context_get_sink_info_by_index(
            m_context, sink,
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
            &m_asks.back()));
    }
}
