#include "EchoScene.h"
#include "capture/sound/CEchoCanceller.h"
#include "capture/sound/CStreamMixer.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

std::vector<int16_t> Stereo(const std::vector<float>& mono)
{
    std::vector<int16_t> out(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i)
        out[2 * i] = out[2 * i + 1] = int16_t(std::clamp(mono[i] * 32768.0f, -32768.0f, 32767.0f));
    return out;
}

// The left channel, set back by the canceller's frame.
std::vector<float> Kept(const std::vector<int16_t>& stereo)
{
    const size_t delay = CEchoCanceller::kFrameSamples;
    std::vector<float> out(stereo.size() / 2, 0.0f);
    for (size_t i = 0; i + delay < out.size(); ++i)
        out[i] = float(stereo[(i + delay) * 2]) / 32768.0f;
    return out;
}

// input through canceller in the recorder's 250 ms fragments; ahead: the reference (none: none).
void Clean(CEchoCanceller& canceller, std::vector<int16_t>& input, const std::vector<int16_t>* ahead)
{
    std::vector<int16_t> speakers = ahead ? *ahead : std::vector<int16_t>{};
    for (size_t at = 0; at < input.size() / 2; at += 11025) {
        const size_t n = std::min<size_t>(11025, input.size() / 2 - at);
        canceller.Process(input.data() + at * 2, ahead ? speakers.data() + at * 2 : nullptr,
                          ahead ? ahead->data() + at * 2 : nullptr, n);
    }
}

} // namespace

// The call offline, the reference as the recorder gives it (its lead ahead of the input): the
// far side alone leaves the microphone 20 dB below its echo once the canceller has settled, and
// the near side keeps its level alone and with both talking.
TEST(EchoCanceller, RemovesTheEchoAndKeepsTheNearSide)
{
    QTemporaryDir dir;
    const EchoScene scene = EchoScene::Make(dir.path());
    ASSERT_TRUE(scene.ok) << scene.error.toStdString();
    for (const bool denoise : {false, true}) {
        SCOPED_TRACE(denoise ? "denoised" : "not denoised");
        std::vector<int16_t> mic = Stereo(scene.mic), far = Stereo(scene.far);
        far.erase(far.begin(), far.begin() + std::ptrdiff_t(CEchoCanceller::kLeadFrames * 2));
        far.resize(mic.size(), 0);
        CEchoCanceller canceller(true, denoise);
        Clean(canceller, mic, &far);
        const auto kept = Kept(mic);
        using S = EchoScene;
        EXPECT_GE(S::Db(S::Power(scene.echo, S::kSettle, S::kFarAlone) / S::Power(kept, S::kSettle, S::kFarAlone)), 20);
        EXPECT_NEAR(S::Db(S::Power(kept, S::NearFrom(), S::BothFrom()) / S::Power(scene.near, S::NearFrom(), S::BothFrom())),
                    0, 3);
        EXPECT_NEAR(S::Db(S::Power(kept, S::BothFrom(), scene.Seconds()) / S::Power(scene.near, S::BothFrom(), scene.Seconds())),
                    0, 4);
    }
}

// Nothing playing: the microphone goes on as it is, one frame late, and so do the speakers'
// frames handed through for the mix.
TEST(EchoCanceller, WithoutTheSpeakersTheInputGoesOnAsItIs)
{
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0, 0.05f);
    std::vector<float> sound(44100 * 3);
    for (size_t i = 0; i < sound.size(); ++i)
        sound[i] = 0.3f * float(std::sin(2 * M_PI * 440 * double(i) / 44100)) * float(i % 22050 < 11025) + noise(random);
    std::vector<int16_t> mic = Stereo(sound);
    const std::vector<int16_t> silence(mic.size(), 0);
    CEchoCanceller canceller(true, false);
    Clean(canceller, mic, &silence);
    const auto kept = Kept(mic);
    EXPECT_NEAR(EchoScene::Db(EchoScene::Power(kept, 1, 2.9) / EchoScene::Power(sound, 1, 2.9)), 0, 1);

    // The speakers' frames come out exactly a frame late, the input too.
    CEchoCanceller plain(false, true);
    std::vector<int16_t> input(4410 * 2), speakers(4410 * 2), ahead(4410 * 2, 0);
    for (size_t i = 0; i < speakers.size(); ++i)
        speakers[i] = int16_t(i / 2 + 1);
    const std::vector<int16_t> played = speakers;
    plain.Process(input.data(), speakers.data(), ahead.data(), 1000);
    plain.Process(input.data() + 2000, speakers.data() + 2000, ahead.data() + 2000, 3410);
    for (size_t i = 0; i < 4410; ++i)
        ASSERT_EQ(speakers[i * 2], i < CEchoCanceller::kFrameSamples ? 0 : played[(i - CEchoCanceller::kFrameSamples) * 2])
            << "frame " << i;
}

// A fan's steady noise under speech: the noise between words drops by 10 dB at least.
TEST(EchoCanceller, DenoisingLowersSteadyNoise)
{
    std::mt19937 random(3);
    std::normal_distribution<float> noise(0, 0.02f);
    std::vector<float> sound(44100 * 6);
    for (float& s : sound)
        s = noise(random);
    std::vector<int16_t> mic = Stereo(sound);
    CEchoCanceller canceller(false, true);
    Clean(canceller, mic, nullptr);
    EXPECT_GE(EchoScene::Db(EchoScene::Power(sound, 3, 5.9) / EchoScene::Power(Kept(mic), 3, 5.9)), 10);
}

// The mixer gives its stage the speakers' frames of the input's time and, ahead, a run that
// leaves out the placing's small steps; the frames the stage hands back are the ones mixed.
TEST(StreamMixer, AStageSeesTheSpeakersAheadInOneUnbrokenRun)
{
    CStreamMixer mixer(0, 0, 100000, 100000);
    mixer.SetSplit(true);
    std::vector<int16_t> monitor;
    for (int i = 0; i < 4000; ++i)
        monitor.insert(monitor.end(), {int16_t(i), int16_t(i)});
    mixer.PushMonitor(monitor.data(), 4000, 0);
    std::vector<int16_t> seenAhead, seenNow;
    mixer.SetStage(
        [&](int16_t* input, int16_t* speakers, const int16_t* ahead, size_t count) {
            for (size_t i = 0; i < count; ++i) {
                seenNow.push_back(speakers[2 * i]);
                seenAhead.push_back(ahead[2 * i]);
                speakers[2 * i] = speakers[2 * i + 1] = -1; // what the stage hands back is mixed
                input[2 * i] = input[2 * i + 1] = 7;
            }
        },
        50);
    const std::vector<int16_t> input(200 * 2, 1000);
    std::vector<int16_t> out;
    // Blocks of 100 placed at 0, then one frame further on (a step of the placing), then on.
    mixer.MixAt(input.data(), 100, 0, 100, out);
    mixer.MixAt(input.data(), 100, 101, 100, out);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(out[1], -1);
    mixer.MixAt(input.data(), 100, 201, 100, out);
    ASSERT_EQ(seenNow.size(), 300u);
    EXPECT_EQ(seenNow[100], 101); // the step is in the frames mixed
    for (size_t i = 0; i < seenAhead.size(); ++i)
        ASSERT_EQ(seenAhead[i], int16_t(50 + i)) << "frame " << i; // and not in the run ahead
    // A placing far from the run starts it anew.
    mixer.MixAt(input.data(), 100, 1000, 100, out);
    EXPECT_EQ(seenAhead.back(), 1000 + 50 + 99);
}
