#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// Stereo test sound: 440 Hz on the left, 1000 Hz on the right, at about −8.7 dBFS.
inline std::vector<int16_t> StereoTones(size_t frames)
{
    std::vector<int16_t> out(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        out[i * 2] = int16_t(12000 * std::sin(2 * M_PI * 440 * double(i) / 44100));
        out[i * 2 + 1] = int16_t(12000 * std::sin(2 * M_PI * 1000 * double(i) / 44100));
    }
    return out;
}

// A mono sine tone at half scale.
inline std::vector<int16_t> MonoTone(double hz, double seconds)
{
    std::vector<int16_t> out(size_t(44100 * seconds));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = int16_t(16384 * std::sin(2 * M_PI * hz * double(i) / 44100));
    return out;
}
