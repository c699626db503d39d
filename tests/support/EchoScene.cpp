/*
 * Builds a synthetic phone call whose near, far and echo parts are known separately. Make voices
 * both sides with Speak, loops them to length with Fill, lays them on a 28-second timeline, then
 * sends the far track through Room for the echo that is added to near to give mic. All four tracks
 * have the same length and rate, so one index is the same instant in each. Power and Db measure
 * samples and need no scene.
 */
#include "EchoScene.h"

#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cmath>

namespace {

// What one voice says, as 44.1 kHz floats (empty when espeak-ng or sox fail).
std::vector<float> Speak(const QString& folder, const QString& name, const QString& voice, const QString& text)
{
    const QString wav = folder + "/" + name + ".wav", raw = folder + "/" + name + ".raw";
    // execute blocks and returns a negative code when a program cannot start or crashes, so a tool
    // that is not installed ends here too. sox runs only once the WAV has been written.
    if (QProcess::execute("espeak-ng", {"-v", voice, "-s", "155", "-w", wav, text}) != 0
        || QProcess::execute("sox", {wav, "-r", "44100", "-b", "16", "-e", "signed", "-c", "1", "-t", "raw", raw}) != 0)
        return {};
    QFile f(raw);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    const auto* s = reinterpret_cast<const int16_t*>(bytes.constData());
    // The raw output has no header, so every two bytes are one sample.
    std::vector<float> out(size_t(bytes.size()) / 2);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = float(s[i]) / 32768.0f;
    return out;
}

// seconds of speech, the sentences said again as often as it takes.
std::vector<float> Fill(const std::vector<float>& speech, double seconds, size_t offset = 0)
{
    std::vector<float> out(size_t(seconds * EchoScene::kRate));
    // The modulo needs non-empty speech; Make returns early when either voice is empty.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = speech[(i + offset) % speech.size()];
    return out;
}

} // namespace

EchoScene EchoScene::Make(const QString& folder, int playedMs)
{
    EchoScene scene;
    const auto far = Speak(folder, "far", "en-us",
                           "Good morning everyone, thank you for joining the call. Today we will look at the plans for "
                           "the next quarter, the budget, and the people we need to hire. Please keep your questions "
                           "until the end of each part. The first part is about the new office, which opens in March.");
    const auto near = Speak(folder, "near", "en+f3",
                            "Hello, can you hear me well? I think the numbers look fine, but the timeline is short. We "
                            "should talk about the second office too, and about who moves there first.");
    if (far.empty() || near.empty()) {
        scene.error = "espeak-ng or sox could not speak the test sentences";
        return scene;
    }
    // Loud speech at about −12 dBFS peaks, so that the sum stays well below full scale.
    const auto peak = [](const std::vector<float>& s) {
        float p = 0;
        for (float x : s)
            p = std::max(p, std::abs(x));
        return p;
    };
    const float farGain = 0.3f / peak(far), nearGain = 0.3f / peak(near);
    const size_t farAlone = size_t(kFarAlone * kRate), nearAlone = size_t(kNearAlone * kRate);
    const size_t total = size_t((kFarAlone + kNearAlone + kBoth) * kRate);
    scene.far.assign(total, 0.0f);
    scene.near.assign(total, 0.0f);
    const auto farSpeech = Fill(far, kFarAlone + kBoth);
    for (size_t i = 0; i < farAlone; ++i)
        scene.far[i] = farGain * farSpeech[i];
    // The far voice resumes where it paused: the first index here is farAlone + nearAlone −
    // nearAlone = 529200, the sample after the last one played in the first part.
    for (size_t i = farAlone + nearAlone; i < total; ++i)
        scene.far[i] = farGain * farSpeech[i - nearAlone];
    const auto nearSpeech = Fill(near, kNearAlone + kBoth);
    for (size_t i = farAlone; i < total; ++i)
        scene.near[i] = nearGain * nearSpeech[i - farAlone];
    scene.echo = Room(scene.far);
    // The player's delay comes on top of the one Room adds: 1000 ms puts 44100 zeros in front. The
    // resize then cuts the tail that was pushed past the end.
    scene.echo.insert(scene.echo.begin(), size_t(playedMs) * kRate / 1000, 0.0f);
    scene.echo.resize(total);
    scene.mic.resize(total);
    // Each voice peaks at 0.3 and the echo at no more than 0.3 × 0.5 × 1.2 = 0.18, so the sum
    // stays within 0.48 without clipping.
    for (size_t i = 0; i < total; ++i)
        scene.mic[i] = scene.near[i] + scene.echo[i];
    scene.ok = true;
    return scene;
}

std::vector<float> EchoScene::Room(const std::vector<float>& far)
{
    // A short smoothing (a Hann window of 1 ms) and a faint reflection 12 ms after the first.
    constexpr int kSmooth = 44;
    std::vector<float> window(kSmooth);
    float sum = 0;
    // Using k + 1 over kSmooth + 1 keeps both end weights above zero. The sum is divided out
    // below, so smoothing leaves the level of a steady signal unchanged.
    for (int k = 0; k < kSmooth; ++k)
        sum += window[size_t(k)] = float(0.5 - 0.5 * std::cos(2 * M_PI * (k + 1) / (kSmooth + 1)));
    // Whole samples, rounded down: 1543 for the delay and 529 for the reflection.
    const size_t delay = size_t(kEchoMs) * kRate / 1000, reflection = size_t(12) * kRate / 1000;
    std::vector<float> out(far.size(), 0.0f);
    for (size_t i = 0; i < far.size(); ++i) {
        float v = 0;
        for (int k = 0; k < kSmooth; ++k) {
            const size_t back = delay + size_t(k);
            // The indices are unsigned, so without this test the subtraction would wrap round near
            // the start; what comes before the first sample counts as silence.
            if (i >= back)
                v += window[size_t(k)] / sum * far[i - back];
            if (i >= back + reflection)
                v += 0.2f * window[size_t(k)] / sum * far[i - back - reflection];
        }
        out[i] = 0.5f * v;
    }
    return out;
}

double EchoScene::Power(const std::vector<float>& samples, double from, double to, double rate)
{
    // Both ends are clamped to the samples there are, and negative times to 0 before the unsigned
    // cast. An empty or reversed range gives 0.
    const size_t a = std::min(samples.size(), size_t(std::max(0.0, from) * rate));
    const size_t b = std::min(samples.size(), size_t(std::max(0.0, to) * rate));
    double sum = 0;
    for (size_t i = a; i < b; ++i)
        sum += double(samples[i]) * samples[i];
    return b > a ? sum / double(b - a) : 0.0;
}

// The factor is 10 because the ratio is one of powers. The floor keeps a zero ratio finite, at
// −200 dB.
double EchoScene::Db(double ratio) { return 10 * std::log10(std::max(ratio, 1e-20)); }
