#include "capture/sound/CStreamAligner.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A silence longer than this in the input's place is not made up for: the offset jumps.
constexpr int64_t kMaxGapFrames = int64_t(CStreamAligner::kRate) * 10;

} // namespace

void CStreamAligner::Reset()
{
    m_held.clear();
    m_nHeldFrames = 0;
    m_nNext = -1;
    m_bStalled = false;
    m_bSettledPlaced = false;
    m_bMayJump = false;
    m_bSettledOnce = false;
    m_allowance = 0;
    m_resumed.reset();
    m_rough = {};
    m_settled = {};
    m_seen.reset();
    m_followed.reset();
}

void CStreamAligner::Starts::Note(double start)
{
    rounds.push_back(start);
    while (rounds.size() > kTimingRounds)
        rounds.pop_front();
    // Two rounds in a row far from the others: the stream lost time (a suspended device), and
    // the rounds before no longer hold.
    const size_t n = rounds.size();
    if (n > 2) {
        const double before = *std::min_element(rounds.begin(), rounds.end() - 2);
        if (std::abs(rounds[n - 1] - before) > kJumpSeconds && std::abs(rounds[n - 2] - before) > kJumpSeconds)
            rounds.erase(rounds.begin(), rounds.end() - 2);
    }
}

double CStreamAligner::Starts::Earliest() const { return *std::min_element(rounds.begin(), rounds.end()); }

double CStreamAligner::Starts::Spread() const
{
    const auto [min, max] = std::minmax_element(rounds.begin(), rounds.end());
    return rounds.empty() ? 0.0 : *max - *min;
}

void CStreamAligner::NoteStarts(double input, double monitor, bool settled)
{
    if (!std::isfinite(input) || !std::isfinite(monitor))
        return;
    Rounds& rounds = settled ? m_settled : m_rough;
    rounds.input.Note(input);
    rounds.monitor.Note(monitor);
    // The rounds once settled replace the rough ones, which may have been far off, unless they
    // swing as far themselves.
    constexpr double kSteady = double(kNearFrames) / kRate;
    const bool settledFirst = settled && Settled() && !m_bSettledOnce;
    m_bSettledOnce = m_bSettledOnce || Settled();
    const bool settling = settledFirst && m_settled.input.Spread() <= kSteady && m_settled.monitor.Spread() <= kSteady;
    const std::optional<int64_t> now = Offset();
    const bool far = now && m_followed && std::abs(*now - *m_followed) > kFollowFrames;
    if (now && (!m_followed || (far && (m_bMayJump || settling))
                || (!far && m_seen && std::abs(*now - *m_seen) <= kDeadbandFrames)))
        m_followed = now;
    if (far && (m_bMayJump || settling))
        m_bMayJump = false;
    m_seen = now;
}

bool CStreamAligner::Settled() const { return m_settled.input.rounds.size() >= kSettledRounds; }

std::optional<int64_t> CStreamAligner::Offset() const
{
    // Until enough settled rounds came, the rough ones count too.
    const auto earliest = [this](const Starts Rounds::*stream) {
        const Starts& settled = m_settled.*stream;
        const Starts& rough = m_rough.*stream;
        if (Settled() || rough.rounds.empty())
            return settled.Earliest();
        return settled.rounds.empty() ? rough.Earliest() : std::min(settled.Earliest(), rough.Earliest());
    };
    if (m_settled.input.rounds.size() + m_rough.input.rounds.size() < 2)
        return std::nullopt; // one round alone may be a late answer
    return std::llround((earliest(&Rounds::input) - earliest(&Rounds::monitor)) * kRate);
}

void CStreamAligner::Hold(const int16_t* frames, size_t count, int64_t index)
{
    m_held.push_back({index, std::vector<int16_t>(frames, frames + count * 2)});
    m_nHeldFrames += count;
}

void CStreamAligner::Release(int64_t monitorEnd, bool force, const Take& take)
{
    m_nWanted = 0;
    while (!m_held.empty()) {
        const Held& block = m_held.front();
        const size_t count = block.frames.size() / 2;
        const bool waited = force || m_nHeldFrames > kHoldFrames;
        std::optional<int64_t> offset = Followed();
        const bool timed = offset.has_value();
        // Untimed, but frames were placed before (silence while the input stalled, an input
        // whose timing is told anew): it goes on where they ended, as it comes.
        if (!offset && m_nNext >= 0)
            offset = m_nNext - block.index;
        if (!offset && !waited)
            return; // the timing comes within a fragment or two
        // After a stall the input comes back where the silence in its place ended, and goes on
        // from there until the timing tells anew where it lies.
        if (offset && m_bStalled && m_nNext > block.index + *offset)
            m_resumed = Resumed{m_nNext - block.index, *offset};
        if (m_resumed && offset) {
            if (std::abs(*offset - m_resumed->measured) <= kFollowFrames)
                offset = m_resumed->offset;
            else
                m_resumed.reset();
        }
        std::optional<Placement> at;
        if (offset) {
            const int64_t due = block.index + *offset;
            Placement p{due, count};
            const int64_t error = due - m_nNext;
            // The first offset of settled timing is taken at once unless it is near: the rounds
            // before were rough.
            // Both count once the block is taken, not on each look while it waits for the speakers.
            const bool settledNow = Settled() && !m_bSettledPlaced && std::abs(error) > kNearFrames;
            double allowance = std::min(m_allowance + double(count) / 2205, 8.0);
            if (m_nNext >= 0 && std::abs(error) <= kFollowFrames && !settledNow) {
                // Followed slowly, at most one frame in 2205 dropped or repeated, once the timing
                // has settled; rough rounds would only make it wander.
                // Only back to the dead band's edge: a larger block may step further at once,
                // and past the edge it would only meet the timing's noise coming back.
                const auto steps = Settled() ? int64_t(allowance) : 0;
                const int64_t outside = error > kDeadbandFrames    ? error - kDeadbandFrames
                                        : error < -kDeadbandFrames ? error + kDeadbandFrames
                                                                   : 0;
                const int64_t step = std::clamp(outside, -steps, steps);
                allowance -= double(std::abs(step));
                p = {m_nNext, size_t(std::max<int64_t>(0, int64_t(count) + step))};
            }
            if (monitorEnd < p.first + int64_t(p.count) && !waited) {
                m_nWanted = p.first + int64_t(p.count) - monitorEnd;
                return; // the speakers' frames of its time are still on their way
            }
            m_allowance = allowance;
            m_bSettledPlaced = m_bSettledPlaced || Settled();
            // The input lost time (a suspended device): the speakers of that time go into the
            // take with silence for the input, so the time line stays whole.
            const int64_t gap = m_nNext >= 0 ? p.first - m_nNext : 0;
            if (gap > kGapFrames && gap <= kMaxGapFrames) {
                m_quiet.assign(size_t(gap) * 2, 0);
                take(m_quiet.data(), size_t(gap), Placement{m_nNext, size_t(gap)});
            }
            at = p;
            m_nNext = p.first + int64_t(p.count);
        }
        // Placed by the timing, the input is back: until then it only went on from the silence.
        m_bStalled = m_bStalled && !timed;
        take(block.frames.data(), count, at);
        m_nHeldFrames -= count;
        m_held.pop_front();
    }
}

void CStreamAligner::TakeSilence(size_t count, const Take& take, int64_t from)
{
    if (m_nNext < 0)
        m_nNext = from;
    m_quiet.assign(count * 2, 0);
    const Placement at{m_nNext, count};
    m_nNext += int64_t(count);
    m_bStalled = true;
    take(m_quiet.data(), count, at);
}
