// The echo canceller offline: the call of tests/support/EchoScene (far side alone, near side
// alone, both) through each candidate library in the recorder's 250 ms fragments, the reference
// aligned as the recorder gives it (its lead ahead of the input). Gives the echo removed in the far side alone after the settling time, the near
// side's level kept alone and with both talking, and the CPU per second of sound against
// `lame -b 128` encoding the same audio.
#include "EchoScene.h"
#include "capture/sound/CEchoCanceller.h"

#include <QTemporaryDir>
#include <webrtc/modules/audio_processing/include/audio_processing.h>
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr size_t kFragment = 11025;
constexpr int kRounds = 5;

double CpuNow()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

std::vector<int16_t> Stereo(const std::vector<float>& mono)
{
    std::vector<int16_t> out(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i)
        out[2 * i] = out[2 * i + 1] = int16_t(std::clamp(mono[i] * 32768.0f, -32768.0f, 32767.0f));
    return out;
}

// webrtc-audio-processing 0.3's echo canceller and noise suppressor, in its 10 ms frames (441 samples).
class WebRtcCanceller {
public:
    WebRtcCanceller(bool denoise)
    {
        webrtc::Config config;
        config.Set<webrtc::ExtendedFilter>(new webrtc::ExtendedFilter(true));
        config.Set<webrtc::DelayAgnostic>(new webrtc::DelayAgnostic(true));
        m_apm.reset(webrtc::AudioProcessing::Create(config));
        m_apm->echo_cancellation()->enable_drift_compensation(false);
        m_apm->echo_cancellation()->set_suppression_level(webrtc::EchoCancellation::kHighSuppression);
        m_apm->echo_cancellation()->Enable(true);
        m_apm->noise_suppression()->set_level(webrtc::NoiseSuppression::kModerate);
        m_apm->noise_suppression()->Enable(denoise);
        m_apm->high_pass_filter()->Enable(true);
    }
    // Frames as CEchoCanceller takes them: stereo, the input cleaned in place, one frame late.
    void Process(int16_t* input, const int16_t* reference, size_t count)
    {
        for (size_t i = 0; i < count; ++i) {
            m_mic.push_back(float(input[2 * i] + input[2 * i + 1]) / 65536.0f);
            m_far.push_back(float(reference[2 * i] + reference[2 * i + 1]) / 65536.0f);
            if (m_mic.size() == kFrame) {
                const webrtc::StreamConfig stream(CEchoCanceller::kRate, 1);
                float* far = m_far.data();
                m_apm->ProcessReverseStream(&far, stream, stream, &far);
                m_apm->set_stream_delay_ms(0);
                float* mic = m_mic.data();
                m_apm->ProcessStream(&mic, stream, stream, &mic);
                m_out.insert(m_out.end(), m_mic.begin(), m_mic.end());
                m_mic.clear();
                m_far.clear();
            }
        }
        for (size_t i = 0; i < count; ++i) {
            const float v = m_delay < CEchoCanceller::kFrameSamples ? 0.0f : m_out[m_read++];
            // Set to CEchoCanceller's delay, so that the figures read both alike.
            ++m_delay;
            input[2 * i] = input[2 * i + 1] = int16_t(std::clamp(v * 32768.0f, -32768.0f, 32767.0f));
        }
    }

private:
    static constexpr size_t kFrame = 441;
    std::unique_ptr<webrtc::AudioProcessing> m_apm;
    std::vector<float> m_mic, m_far, m_out;
    size_t m_read = 0, m_delay = 0;
};

struct Figures {
    double removed = 0, nearAlone = 0, nearBoth = 0, cpuPerSecond = 0;
};

// Runs process over the scene in fragments; the cleaned microphone, one frame late, set back.
Figures Measure(const EchoScene& scene, const std::function<void(int16_t*, int16_t*, size_t)>& process)
{
    // The reference as the recorder gives it: CEchoCanceller::kLeadFrames ahead of the input.
    std::vector<int16_t> mic = Stereo(scene.mic), far = Stereo(scene.far);
    far.erase(far.begin(), far.begin() + std::ptrdiff_t(CEchoCanceller::kLeadFrames * 2));
    far.resize(mic.size(), 0);
    const double start = CpuNow();
    for (size_t at = 0; at < scene.mic.size(); at += kFragment) {
        const size_t n = std::min(kFragment, scene.mic.size() - at);
        process(mic.data() + at * 2, far.data() + at * 2, n);
    }
    Figures f;
    f.cpuPerSecond = (CpuNow() - start) / scene.Seconds();
    std::vector<float> kept(scene.mic.size(), 0.0f);
    for (size_t i = 0; i + CEchoCanceller::kFrameSamples < kept.size(); ++i)
        kept[i] = float(mic[(i + CEchoCanceller::kFrameSamples) * 2]) / 32768.0f;
    using S = EchoScene;
    f.removed = S::Db(S::Power(scene.echo, S::kSettle, S::kFarAlone) / S::Power(kept, S::kSettle, S::kFarAlone));
    f.nearAlone = S::Db(S::Power(kept, S::NearFrom(), S::BothFrom()) / S::Power(scene.near, S::NearFrom(), S::BothFrom()));
    f.nearBoth = S::Db(S::Power(kept, S::BothFrom(), scene.Seconds()) / S::Power(scene.near, S::BothFrom(), scene.Seconds()));
    return f;
}

double LamePerSecond(const EchoScene& scene)
{
    const std::vector<int16_t> mic = Stereo(scene.mic);
    lame_global_flags* lame = lame_init();
    lame_set_in_samplerate(lame, 44100);
    lame_set_num_channels(lame, 2);
    lame_set_brate(lame, 128);
    lame_init_params(lame);
    std::vector<unsigned char> out(kFragment * 2 + 7200);
    const double start = CpuNow();
    for (size_t at = 0; at < scene.mic.size(); at += kFragment) {
        const int n = int(std::min(kFragment, scene.mic.size() - at));
        lame_encode_buffer_interleaved(lame, const_cast<short*>(mic.data() + at * 2), n, out.data(), int(out.size()));
    }
    lame_encode_flush(lame, out.data(), int(out.size()));
    const double cpu = (CpuNow() - start) / scene.Seconds();
    lame_close(lame);
    return cpu;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const EchoScene scene = EchoScene::Make(dir.path());
    if (!scene.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(scene.error));
        return 1;
    }
    std::vector<double> lame;
    for (int r = 0; r < kRounds; ++r)
        lame.push_back(LamePerSecond(scene));
    std::sort(lame.begin(), lame.end());
    const double lameMedian = lame[kRounds / 2];
    std::printf("lame -b 128: %.2f ms CPU per second of sound (median of %d)\n", lameMedian * 1000, kRounds);
    std::printf("%-28s %8s %10s %10s %9s %7s\n", "", "removed", "near alone", "near both", "ms CPU/s", "x lame");
    const auto row = [&](const char* name, const std::function<std::function<void(int16_t*, int16_t*, size_t)>()>& make) {
        std::vector<Figures> runs;
        for (int r = 0; r < kRounds; ++r)
            runs.push_back(Measure(scene, make()));
        std::sort(runs.begin(), runs.end(), [](const Figures& a, const Figures& b) { return a.cpuPerSecond < b.cpuPerSecond; });
        const Figures& f = runs[kRounds / 2];
        std::printf("%-28s %5.1f dB %+7.1f dB %+7.1f dB %9.2f %7.2f\n", name, f.removed, f.nearAlone, f.nearBoth,
                    f.cpuPerSecond * 1000, f.cpuPerSecond / lameMedian);
    };
    row("none (the microphone as is)", [] { return [](int16_t*, int16_t*, size_t) {}; });
    for (const bool denoise : {false, true}) {
        row(denoise ? "libspeexdsp, denoise" : "libspeexdsp", [denoise] {
            auto c = std::make_shared<CEchoCanceller>(true, denoise);
            return [c](int16_t* in, int16_t* ref, size_t n) { c->Process(in, nullptr, ref, n); };
        });
        row(denoise ? "webrtc-audio-processing, denoise" : "webrtc-audio-processing", [denoise] {
            auto c = std::make_shared<WebRtcCanceller>(denoise);
            return [c](int16_t* in, int16_t* ref, size_t n) { c->Process(in, ref, n); };
        });
    }
    return 0;
}
