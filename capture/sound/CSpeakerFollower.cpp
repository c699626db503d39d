#include "capture/sound/CSpeakerFollower.h"

#include "capture/sound/CPulseLoop.h"
#include "capture/sound/CServerEvents.h"

#include <pulse/pulseaudio.h>
#include <algorithm>
#include <utility>

namespace {
QString Str(const char* s) { return s ? QString::fromUtf8(s) : QString(); }
constexpr auto kGoingSink = std::chrono::seconds(1);
} // namespace

CSpeakerFollower::CSpeakerFollower(pa_context* context, CServerEvents& events, CPulseLoop* loop, Sink chosen,
                                   Switch change)
    : m_context(context), m_loop(loop), m_chosen(std::move(chosen)), m_switch(std::move(change)),
      m_recording(m_chosen.name), m_switchedAt(std::chrono::steady_clock::now())
{
    m_listening = events.Listen(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER,
                                [this](int type, uint32_t) { OnEvent(type); });
}

CSpeakerFollower::~CSpeakerFollower()
{
    m_listening.reset();
}

void CSpeakerFollower::OnEvent(int type)
{
    // Sinks that come and go, and a new default; a sink's own changes (its volume, its
    // suspending) change nothing here.
    const int facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;

    const int kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    if (facility == PA_SUBSCRIPTION_EVENT_SINK && kind == PA_SUBSCRIPTION_EVENT_CHANGE)
        return;
    m_strLostName.clear(); // something changed: a sink given up on may be taken again
    Look();
}

void CSpeakerFollower::Lost()
{

    m_bLost = true;
    if (m_recording && std::chrono::steady_clock::now() - m_switchedAt < kGoingSink)
        m_strLostName = *m_recording;
    Look();
}

void CSpeakerFollower::Look()
{
    if (m_bLooking) {
        m_bLookAgain = true;
        return;
    }
    m_bLooking = true;
    m_bLookAgain = false;
    m_sinks.clear();
    if (m_loop && !m_hurry)
        m_hurry = m_loop->Hurry();
    m_ops.Track(pa_context_get_server_info(
        m_context,
        [](pa_context* c, const pa_server_info* info, void* userdata) {
            auto* self = static_cast<CSpeakerFollower*>(userdata);
            self->m_strDefault = info ? Str(info->default_sink_name) : QString();
            self->m_ops.Track(pa_context_get_sink_info_list(
                c,
                [](pa_context*, const pa_sink_info* i, int eol, void* u) {
                    auto* me = static_cast<CSpeakerFollower*>(u);
                    if (!eol) {
                        me->m_sinks.push_back({Str(i->name), Str(i->description), Str(i->monitor_source_name)});
                        return;
                    }
                    me->m_bLooking = false;
                    me->Decide();
                    if (me->m_bLookAgain)
                        me->Look();
                    else
                        me->m_hurry.reset();
                },
                self));
        },
        this));
}

void CSpeakerFollower::Decide()
{
    const auto find = [this](const QString& name) {
        const auto it = std::find_if(m_sinks.begin(), m_sinks.end(), [&](const Sink& s) { return s.name == name; });
        return it == m_sinks.end() ? std::optional<Sink>() : std::optional<Sink>(*it);
    };
    std::optional<Sink> to = find(m_chosen.name);

    const bool chosenThere = to.has_value();
    if (!to) {
        // The default stands in; a server that still names the sink gone as its default, or
        // none, leaves the first sink there is.
        to = m_strDefault != m_chosen.name ? find(m_strDefault) : std::nullopt;
        if (!to) {
            const auto other = std::find_if(m_sinks.begin(), m_sinks.end(), [&](const Sink& s) { return s.name != m_chosen.name; });
            if (other != m_sinks.end())
                to = *other;
        }
    }
    if (to && to->name == m_strLostName)
        return; // going: its removal comes next
    const std::optional<QString> name = to ? std::optional(to->name) : std::nullopt;
    if (name == m_recording && !m_bLost)
        return;
    const bool wasChosen = m_recording == m_chosen.name;
    QString notice;
    if (chosenThere)
        notice = wasChosen ? QString() : Back(m_chosen.description); // a stream that only ended is taken again quietly
    else if (to)
        notice = WentAway(m_chosen.description, to->description);
    else if (m_recording)
        notice = NoneLeft(m_chosen.description);
    m_recording = name;
    m_bLost = false;
    m_switchedAt = std::chrono::steady_clock::now();
    m_switch(to, notice);
}
