// The marker the soak benchmark writes into both sources at the same instant, every 0.37 s (no
// multiple of a fragment), and reads back from the take. A marker is a sync pulse, then its number
// in 15 pulses and an even-parity pulse, each up for a one and down for a nought. Flat 1 ms pulses
// pass a resampler whole where a click at the Nyquist frequency would not; the number pairs the two
// copies however far they drift apart, and tells which markers a channel lost.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace SoakMarkers {

inline constexpr int kRate = 44100;
inline constexpr double kPeriodSeconds = 0.37;
inline constexpr int kPulseFrames = 44;
inline constexpr int kPitchFrames = 176;
inline constexpr int kNumberBits = 15;
inline constexpr int kPulses = 1 + kNumberBits + 1;
inline constexpr int kFrames = kPulses * kPitchFrames;
inline constexpr int16_t kLevel = 16000;
inline constexpr int64_t kNumbers = int64_t{1} << kNumberBits;

inline bool Parity(uint32_t number)
{
    return __builtin_popcount(number & (kNumbers - 1)) % 2 == 1;
}

// Whether pulse `pulse` of marker `number` is up.
inline bool PulseUp(uint32_t number, int pulse)
{
    if (pulse == 0)
        return true;
    if (pulse <= kNumberBits)
        return (number >> (kNumberBits - pulse)) & 1;
    return Parity(number);
}

// The sample `frame` frames into marker `number`; 0 between its pulses and past its end.
inline int16_t Sample(uint32_t number, int frame)
{
    if (frame < 0 || frame >= kFrames || frame % kPitchFrames >= kPulseFrames)
        return 0;
    return PulseUp(number, frame / kPitchFrames) ? kLevel : -kLevel;
}

// The frame at which marker `number` starts in a device running `ppm` off 44.1 kHz, counted from
// the device's first frame: the instant number × 0.37 s in its frames.
inline int64_t StartFrame(int64_t number, double ppm)
{
    return std::llround(static_cast<double>(number) * kPeriodSeconds * kRate * (1 + ppm * 1e-6));
}

// The marker's number (modulo kNumbers) from the samples at its pulses' middles, or nothing when a
// pulse is missing or the parity fails.
inline std::optional<uint32_t> Decode(const int16_t (&middles)[kPulses])
{
    uint32_t number = 0;
    for (int pulse = 0; pulse < kPulses; ++pulse) {
        if (std::abs(middles[pulse]) < kLevel / 4 || (pulse == 0 && middles[pulse] < 0))
            return std::nullopt;
        if (pulse >= 1 && pulse <= kNumberBits)
            number = number << 1 | (middles[pulse] > 0 ? 1 : 0);
    }
    if (Parity(number) != (middles[kPulses - 1] > 0))
        return std::nullopt;
    return number;
}

} // namespace SoakMarkers
