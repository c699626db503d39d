#include "capture/sound/CGraphCycle.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr double kRate = 44100;
// PipeWire's default clock.max-quantum: a latency asked above it still makes cycles this long.
constexpr double kDefaultMaxQuantum = 2048;
} // namespace

double CGraphCycle::Guess(double latencySeconds, uint32_t graphRate)
{
    if (!(latencySeconds > 0) || graphRate == 0)
        return 0;
    const double quantum = std::min(std::exp2(std::floor(std::log2(latencySeconds * graphRate))), kDefaultMaxQuantum);
    return quantum * kRate / graphRate;
}

void CGraphCycle::SetGuess(double guessFrames, double limitFrames)
{
    m_guess = guessFrames;
    m_limit = limitFrames;
    Estimate();
}

void CGraphCycle::Note(int64_t writeIndex)
{
    const std::optional<int64_t> last = std::exchange(m_last, writeIndex);
    if (!last)
        return;
    if (writeIndex < *last) {
        m_steps.clear(); // the stream started anew
        m_bStarted = false;
        return;
    }
    if (writeIndex == *last)
        return; // two answers in one cycle
    // A stream's first frames need not fill a cycle: its first step tells nothing.
    if (!std::exchange(m_bStarted, true))
        return;
    m_steps.push_back(double(writeIndex - *last));
    while (m_steps.size() > kSteps)
        m_steps.pop_front();
    Estimate();
}

bool CGraphCycle::Fits(double frames) const
{
    return frames >= kShortestFrames && std::all_of(m_steps.begin(), m_steps.end(), [frames](double step) {
               const double cycles = std::round(step / frames);
               return cycles >= 1 && std::abs(step - cycles * frames) <= kToleranceFrames;
           });
}

double CGraphCycle::Longest() const
{
    // Each candidate is a whole part of the shortest step, refined by all the steps at once.
    const double shortest = *std::min_element(m_steps.begin(), m_steps.end());
    for (int parts = 1; shortest / parts >= kShortestFrames; ++parts) {
        const double rough = shortest / parts;
        if (m_limit > 0 && rough > m_limit + kToleranceFrames)
            continue;
        double frames = 0, cycles = 0;
        for (const double step : m_steps) {
            frames += step;
            cycles += std::round(step / rough);
        }
        if (cycles > 0 && Fits(frames / cycles))
            return frames / cycles;
    }
    return 0;
}

void CGraphCycle::Estimate()
{
    if (m_steps.size() < kFewestSteps) {
        m_frames = m_guess;
        return;
    }
    const double longest = Longest();
    if (m_guess > 0 && Fits(m_guess))
        m_frames = longest > m_guess * 1.5 && m_steps.size() >= kManySteps ? longest : m_guess;
    else
        m_frames = longest > 0 ? longest : m_guess;
}
