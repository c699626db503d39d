/*
 * Passes sound on and cuts long silences, with state that carries over from one Feed to the next.
 * Each step is split at its first loud frame: the silence before it fills the hold and then the
 * ring, and sound empties the ring into the take before going in itself.
 */
#include "CSilenceSkipper.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

void CSilenceSkipper::SetHold(int64_t frames)
{
    m_nHold = std::max<int64_t>(0, frames);
    Reset();
}

void CSilenceSkipper::Reset()
{
    // Frames still held back are dropped, not passed on; the ring keeps its memory.
    m_nSilent = 0;
    m_bWaiting = false;
    m_nRingStart = m_nRingFrames = 0;
}

void CSilenceSkipper::Feed(const int16_t* frames, size_t count, const Sink& keep)
{
    if (m_nHold <= 0) {
        if (count > 0)
            keep(frames, count);
        return;
    }
    // 1000 frames go as steps of 441, 441 and 118.
    for (size_t done = 0; done < count;) {
        const size_t n = std::min(kStepFrames, count - done);
        FeedStep(frames + done * 2, n, keep);
        done += n;
    }
}

void CSilenceSkipper::FeedStep(const int16_t* frames, size_t count, const Sink& keep)
{
    const auto loud = [frames](size_t i) {
        return std::abs(int(frames[i * 2])) >= kLevel || std::abs(int(frames[i * 2 + 1])) >= kLevel;
    };
    size_t first = 0;
    while (first < count && !loud(first))
        ++first;
    // Silence up to the first sound, to the frame, so that the lead-in and the hold are exact.
    FeedSilence(frames, first, keep);
    if (first == count)
        return;
    if (std::exchange(m_bWaiting, false))
        ReleaseHeldBack(keep);
    // The rest of the step goes in whole, short gaps and trailing silence included.
    keep(frames + first * 2, count - first);
    size_t last = count - 1;
    while (!loud(last))
        --last;
    // That trailing silence is already in the take, so it counts towards the hold.
    m_nSilent = int64_t(count - 1 - last);
}

void CSilenceSkipper::FeedSilence(const int16_t* frames, size_t count, const Sink& keep)
{
    if (count == 0)
        return;
    // With a hold of 1000 and 900 silent frames so far, 441 more keep 100 and hold back 341.
    if (!m_bWaiting) {
        // The silence's first hold goes in.
        const size_t kept = size_t(std::clamp<int64_t>(m_nHold - m_nSilent, 0, int64_t(count)));
        m_nSilent += int64_t(count);
        if (kept > 0)
            keep(frames, kept);
        if (kept == count)
            return;
        m_bWaiting = true;
        frames += kept * 2;
        count -= kept;
    }
    HoldBack(frames, count);
}

void CSilenceSkipper::HoldBack(const int16_t* frames, size_t count)
{
    if (m_ring.empty())
        m_ring.resize(kPrerollFrames * 2);
    for (size_t i = 0; i < count; ++i) {
        // When full with its start at 5, the new frame replaces the oldest in slot 5 and the start
        // moves to 6.
        const size_t slot = (m_nRingStart + m_nRingFrames) % kPrerollFrames;
        std::copy_n(frames + i * 2, 2, m_ring.begin() + std::ptrdiff_t(slot * 2));
        if (m_nRingFrames < kPrerollFrames)
            ++m_nRingFrames;
        else
            m_nRingStart = (m_nRingStart + 1) % kPrerollFrames;
    }
}

void CSilenceSkipper::ReleaseHeldBack(const Sink& keep)
{
    // Oldest first: up to the ring's end, then from its start.
    const size_t first = std::min(m_nRingFrames, kPrerollFrames - m_nRingStart);
    if (first > 0)
        keep(m_ring.data() + m_nRingStart * 2, first);
    if (m_nRingFrames > first)
        keep(m_ring.data(), m_nRingFrames - first);
    m_nRingStart = m_nRingFrames = 0;
}
