#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

// A call on laptop speakers, in three parts: the far side alone, then the near side alone, then
// both at once. The far side's speech goes to the speakers; the microphone hears the near side's
// speech plus the far side kEchoMs late at half its level, smoothed as a room would. Speech from
// espeak-ng, two voices, mono at 44.1 kHz, as floats (−1 … 1).
struct EchoScene {
    static constexpr int kRate = 44100;
    static constexpr int kEchoMs = 35;
    static constexpr double kFarAlone = 12, kNearAlone = 8, kBoth = 8;
    // The part the figures leave out at the start, for the canceller to settle.
    static constexpr double kSettle = 4;

    bool ok = false;
    QString error;
    std::vector<float> far;  // into the speakers
    std::vector<float> near; // what the near side says into the microphone
    std::vector<float> echo; // what the microphone hears of the speakers
    std::vector<float> mic;  // near + echo

    double Seconds() const { return double(far.size()) / kRate; }
    static double NearFrom() { return kFarAlone; }
    static double BothFrom() { return kFarAlone + kNearAlone; }

    // Speaks the two sides (espeak-ng, sox) in folder. The microphone hears the speakers
    // playedMs after the far side is written to them (their player's buffer): its echo is that
    // much later still.
    static EchoScene Make(const QString& folder, int playedMs = 0);
    // The far side heard through the room: late, half level, smoothed.
    static std::vector<float> Room(const std::vector<float>& far);
    // Mean square of samples from second from to second to (sound at rate).
    static double Power(const std::vector<float>& samples, double from, double to, double rate = kRate);
    static double Db(double ratio);
};
