#include "capture/sound/CMonitorBus.h"

#include "capture/sound/CPulseLoop.h"

#include <pulse/pulseaudio.h>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {
using Clock = std::chrono::steady_clock;
// A member that gave nothing for this long is not waited for (a paused sink).
constexpr auto kQuietMember = std::chrono::milliseconds(500);
// A member not placed yet is waited for this long from its start.
constexpr auto kNewMember = std::chrono::seconds(1);
constexpr double kRate = CStreamAligner::kRate;
// PipeWire's default clock.quantum-limit, in the graph's frames.
constexpr double kQuantumLimit = 8192;

// An operation on its way, cancelled when the last holder lets it go.
std::shared_ptr<pa_operation> Owned(pa_operation* op)
{
    return std::shared_ptr<pa_operation>(op, [](pa_operation* o) {
        if (!o)
            return;
        if (pa_operation_get_state(o) == PA_OPERATION_RUNNING)
            pa_operation_cancel(o);
        pa_operation_unref(o);
    });
}

// A latency as PipeWire's properties write it, "frames/rate", in seconds; 0 when there is none.
double Fraction(const char* text)
{
    const QString s = QString::fromUtf8(text ? text : "");
    const qsizetype slash = s.indexOf(u'/');
    bool okFrames = false, okRate = false;
    const double frames = s.left(slash).toDouble(&okFrames), rate = s.mid(slash + 1).toDouble(&okRate);
    return slash > 0 && okFrames && okRate && rate > 0 ? frames / rate : 0;
}
} // namespace

CMonitorBus::CMonitorBus(pa_context* context, CPulseLoop* loop, Deliver deliver, Failure failure)
    : m_context(context), m_loop(loop), m_deliver(std::move(deliver)), m_failure(std::move(failure))
{
    m_serverAsk = Owned(pa_context_get_server_info(
        m_context,
        [](pa_context*, const pa_server_info* info, void* userdata) {
            auto* self = static_cast<CMonitorBus*>(userdata);
            if (!info)
                return;
            self->m_bPipeWire = QString::fromUtf8(info->server_name ? info->server_name : "").contains(QLatin1String("PipeWire"));
            self->m_nGraphRate = info->sample_spec.rate;
            for (const auto& m : self->m_members)
                self->FollowCycle(*m);
        },
        this));
}

void CMonitorBus::FollowCycle(Member& member)
{
    if (!m_bPipeWire || !member.player || member.cycle)
        return;
    member.cycle = std::make_unique<CGraphCycle>();
    member.graphRate = m_nGraphRate;
    member.latencyAsk = Owned(pa_context_get_sink_input_info(
        m_context, *member.player,
        [](pa_context*, const pa_sink_input_info* info, int eol, void* userdata) {
            auto* self = static_cast<Member*>(userdata);
            if (eol || !info)
                return;
            const uint32_t rate = self->graphRate;
            const char* limit = pa_proplist_gets(info->proplist, "clock.quantum-limit");
            const double quantumLimit = limit ? QString::fromUtf8(limit).toDouble() : 0;
            self->cycle->SetGuess(CGraphCycle::Guess(Fraction(pa_proplist_gets(info->proplist, "node.latency")), rate),
                                  (quantumLimit > 0 ? quantumLimit : kQuantumLimit) * kRate / rate);
        },
        &member));
}

double CMonitorBus::Lead(const Member& member) { return member.cycle ? member.cycle->Frames() / kRate : 0; }

CMonitorBus::~CMonitorBus() = default;

bool CMonitorBus::Add(const QString& source, int fragmentMs, std::optional<uint32_t> player, size_t skip)
{
    auto member = std::make_unique<Member>();
    Member* m = member.get();
    m->player = player;
    m->source = source;
    m->stream = std::make_unique<CCaptureStream>(
        m_context, player ? "skinrec application monitor" : "skinrec speaker monitor",
        [this, m](const int16_t* frames, size_t count, int64_t index) { OnFrames(*m, frames, count, index); },
        [this, player](bool serverGone) { m_failure(player, serverGone); });
    m->stream->SkipFirst(skip);
    if (m_loop)
        m->stream->OnBehind([loop = m_loop] { loop->CatchUp(); });
    if (!m->stream->Connect(source, fragmentMs, player))
        return false;
    m->added = m->delivered = Clock::now();
    if (m_loop)
        m->hurry = m_loop->Hurry();
    // The first member numbers the line; a later one waits for its timing.
    if (!Reference()) {
        m->numbersLine = !m_lineStart;
        m->standIn = m_lineStart.has_value();
        if (m->numbersLine)
            m->place = 0;
    }
    m_members.push_back(std::move(member));
    FollowCycle(*m);
    return true;
}

void CMonitorBus::Remove(std::optional<uint32_t> player)
{
    // An empty player matches the sink's monitor. A line start already found survives even the
    // last member's removal, so a later member is placed by timing instead of starting at 0; only
    // Clear forgets it.
    std::erase_if(m_members, [&](const std::unique_ptr<Member>& m) { return m->player == player; });
}

void CMonitorBus::Clear()
{
    m_members.clear();
    m_lineStart.reset();
}

QString CMonitorBus::Source() const
{
    const Member* reference = Reference();
    return reference ? reference->source : QString();
}

CMonitorBus::Member* CMonitorBus::Reference() const
{
    for (const auto& m : m_members)
        if (m->place)
            return m.get();
    return nullptr;
}

void CMonitorBus::OnFrames(Member& member, const int16_t* frames, size_t count, int64_t index)
{
    member.end = index + int64_t(count);
    member.delivered = Clock::now();
    if (member.place) {
        member.hurry.reset();
        m_deliver(frames, count, *member.place + index);
        return;
    }
    // Kept until the member's place is known; its oldest frames go first when that takes long.
    if (member.pending.empty())
        member.pendingIndex = index;
    // Frames missing before this hand-over, such as skipped ones, become silence so that pending
    // stays contiguous. With pendingIndex 100 and 50 frames held, index 170 gives a gap of 20. The
    // fill is capped because anything beyond kPendingFrames would be trimmed below anyway.
    const int64_t gap = index - (member.pendingIndex + int64_t(member.pending.size() / 2));
    if (gap > 0)
        member.pending.insert(member.pending.end(), size_t(std::min<int64_t>(gap, kPendingFrames)) * 2, 0);
    member.pending.insert(member.pending.end(), frames, frames + count * 2);
    const size_t held = member.pending.size() / 2;
    if (held > kPendingFrames) {
        const size_t drop = held - kPendingFrames;
        member.pending.erase(member.pending.begin(), member.pending.begin() + std::ptrdiff_t(drop * 2));
        member.pendingIndex += int64_t(drop);
    }
}

void CMonitorBus::Place(Member& member, int64_t place)
{
    member.place = place;
    member.hurry.reset();
    if (!member.pending.empty())
        m_deliver(member.pending.data(), member.pending.size() / 2, place + member.pendingIndex);
    member.pending = {};
}

void CMonitorBus::AskTiming()
{
    // The count rises by one only when a request really went out; a member that could not ask is
    // not waited for by Answered.
    for (const auto& m : m_members)
        m->asked = m->stream->TimingAnswers() + (m->stream->AskTiming() ? 1 : 0);
}

bool CMonitorBus::Answered() const
{
    return std::all_of(m_members.begin(), m_members.end(),
                       [](const std::unique_ptr<Member>& m) { return m->stream->TimingAnswers() >= m->asked; });
}

// The rounds right after a stream connects can be late by more than the server's cycle: a
// stand-in, whose place is the line's time from then on, goes by its settled ones once enough
// came.
double CMonitorBus::Start(const Member& member)
{
    const double earliest = member.standIn && member.settledStarts.rounds.size() >= CStreamAligner::kSettledRounds
                                ? member.settledStarts.Earliest()
                                : member.starts.Earliest();
    return earliest + Lead(member);
}

std::optional<CCaptureStream::Timing> CMonitorBus::NoteRound()
{
    const auto now = Clock::now();
    for (const auto& m : m_members) {
        if (now - m->added > kNewMember)
            m->hurry.reset(); // no longer waited for
        m->timing.reset();
        if (m->stream->TimingAnswers() <= std::exchange(m->noted, m->stream->TimingAnswers()))
            continue;
        m->timing = m->stream->LastTiming();
        if (m->timing && m->cycle)
            m->cycle->Note(m->timing->writeIndex);
        if (m->timing && std::isfinite(m->timing->start)) {
            m->starts.Note(m->timing->start);
            if (m->timing->settled)
                m->settledStarts.Note(m->timing->start);
        }
    }
    Member* reference = Reference();
    // A member that came onto a line already there (the speakers' stand-in) takes its time
    // over only once its own timing has settled; until then it moves with each round, as a
    // later member does.
    if (reference && !reference->numbersLine && reference->settledStarts.rounds.size() >= CStreamAligner::kSettledRounds)
        reference->numbersLine = true;
    if (reference && reference->numbersLine && !reference->starts.rounds.empty())
        m_lineStart = Start(*reference) - double(*reference->place) / kRate;
    if (m_lineStart) {
        for (const auto& m : m_members) {
            if ((m.get() == reference && m->numbersLine) || m->starts.rounds.size() < 2)
                continue; // one round alone may be a late answer
            const int64_t place = std::llround((Start(*m) - *m_lineStart) * kRate);
            if (!m->place)
                Place(*m, place);
            else if (std::abs(place - *m->place) > kReplaceFrames)
                m->place = place;
        }
    }
    if (!reference || !reference->timing)
        return std::nullopt;
    CCaptureStream::Timing line = *reference->timing;
    line.start += Lead(*reference) - double(*reference->place) / kRate;
    return line;
}

void CMonitorBus::SetFragments(int fragmentMs)
{
    for (const auto& m : m_members)
        m->stream->SetFragment(fragmentMs);
}

bool CMonitorBus::DeliveredBy(Clock::time_point at) const
{
    // A member gone quiet (an application's paused stream) is not waited for, as in End.
    const auto now = Clock::now();
    return std::all_of(m_members.begin(), m_members.end(), [at, now](const std::unique_ptr<Member>& m) {
        const auto lead = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Lead(*m)));
        const std::optional<int64_t> due = m->stream->FramesBy(at - lead);
        return !due || m->stream->Delivered() >= *due || now - m->delivered > kQuietMember;
    });
}

bool CMonitorBus::Settled() const
{
    return std::all_of(m_members.begin(), m_members.end(), [](const std::unique_ptr<Member>& m) {
        return m->place && m->stream->LastTiming() && m->stream->LastTiming()->settled;
    });
}

int64_t CMonitorBus::End(int64_t fallback) const
{
    const auto now = Clock::now();
    // The slowest active member sets the limit: ends at 1500 and 1400 on the line give 1400.
    // INT64_MAX remaining at the end means no member counted.
    int64_t end = INT64_MAX;
    for (const auto& m : m_members) {
        if (!m->place) {
            if (now - m->added < kNewMember)
                return INT64_MIN;
            continue;
        }
        if (now - m->delivered <= kQuietMember)
            end = std::min(end, *m->place + m->end);
    }
    return end == INT64_MAX ? fallback : end;
}
