#include "capture/sound/CEchoCanceller.h"

#include <speex/speex_echo.h>
#include <speex/speex_preprocess.h>
#include <speex/speex_resampler.h>

#include <algorithm>
#include <cmath>

namespace {

// The lowest quality: what its filters leave of the band's edge goes with the band above, which
// is what the band below leaves of the microphone.
constexpr int kResamplerQuality = 0;

SpeexResamplerState* Resampler(int from, int to)
{
    return speex_resampler_init(1, spx_uint32_t(from), spx_uint32_t(to), kResamplerQuality, nullptr);
}

void Resample(SpeexResamplerState* resampler, const float* in, size_t inCount, float* out, size_t outCount)
{
    spx_uint32_t inLength = spx_uint32_t(inCount), outLength = spx_uint32_t(outCount);
    speex_resampler_process_float(resampler, 0, in, &inLength, out, &outLength);
    // The rates are whole multiples: each frame maps onto the other exactly, and this fills
    // nothing.
    std::fill(out + outLength, out + outCount, 0.0f);
}

int16_t Sample(float v)
{
    return int16_t(std::lrint(std::clamp(v, -32768.0f, 32767.0f)));
}

} // namespace

CEchoCanceller::CEchoCanceller(bool cancelEcho, bool denoise) : m_bDenoise(denoise)
{
    if (cancelEcho) {
        m_echo = speex_echo_state_init(kBandFrame, kTailSamples);
        // Below 12 kHz it takes the sound for a telephone's and its DC filter cuts up to
        // 175 Hz, a voice's lowest tones; the rest it sets from the rate moves by 8 %.
        int rate = std::max(kBandRate, 12000);
        speex_echo_ctl(m_echo, SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
    }
    m_preprocess = speex_preprocess_state_init(kBandFrame, kBandRate);
    // The suppression of what is left of the echo runs in the denoiser's stage: without
    // --denoise that stage runs too, but lowers no noise.
    int on = denoise || cancelEcho ? 1 : 0;
    speex_preprocess_ctl(m_preprocess, SPEEX_PREPROCESS_SET_DENOISE, &on);
    if (!denoise) {
        int none = 0; // dB
        speex_preprocess_ctl(m_preprocess, SPEEX_PREPROCESS_SET_NOISE_SUPPRESS, &none);
    }
    if (m_echo)
        speex_preprocess_ctl(m_preprocess, SPEEX_PREPROCESS_SET_ECHO_STATE, m_echo);

    m_downMic = Resampler(kRate, kBandRate);
    m_downFar = Resampler(kRate, kBandRate);
    m_up = Resampler(kBandRate, kRate);
    // Both ways, in samples at the input's rate.
    m_nFilterDelay = std::min(kDelayFrames - 2 * kFrameSamples,
                              size_t(speex_resampler_get_input_latency(m_downMic)) + size_t(speex_resampler_get_output_latency(m_up)));

    m_mic.assign(m_nFilterDelay + kFrameSamples, 0.0f);
    m_mic.reserve(m_nFilterDelay + 2 * kFrameSamples);
    m_far.reserve(kFrameSamples);
    m_bandMic.resize(kBandFrame);
    m_lastBandMic.resize(kBandFrame);
    m_bandFar.resize(kBandFrame);
    m_bandChange.resize(kBandFrame);
    m_upChange.resize(kFrameSamples);
    for (auto* band : {&m_bandMic16, &m_bandFar16, &m_bandCleaned16})
        band->resize(kBandFrame);
    // What the filters and the suppressor hold makes up the rest of the delay.
    m_out.assign(kDelayFrames - m_nFilterDelay - kFrameSamples, 0);
    m_reference.assign(kDelayFrames * 2, 0);
}

CEchoCanceller::~CEchoCanceller()
{
    for (SpeexResamplerState* resampler : {m_downMic, m_downFar, m_up})
        speex_resampler_destroy(resampler);
    speex_preprocess_state_destroy(m_preprocess);
    if (m_echo)
        speex_echo_state_destroy(m_echo);
}

void CEchoCanceller::Process(int16_t* input, int16_t* reference, const int16_t* ahead, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        m_mic.push_back(0.5f * (float(input[2 * i]) + float(input[2 * i + 1])));
        m_far.push_back(ahead ? 0.5f * (float(ahead[2 * i]) + float(ahead[2 * i + 1])) : 0.0f);
        if (m_far.size() == kFrameSamples)
            RunFrame();
    }
    // A frame's worth was out before the first came in: there is always enough.
    for (size_t i = 0; i < count; ++i)
        input[2 * i] = input[2 * i + 1] = m_out[i];
    m_out.erase(m_out.begin(), m_out.begin() + std::ptrdiff_t(count));
    if (reference) {
        m_reference.insert(m_reference.end(), reference, reference + count * 2);
        std::copy_n(m_reference.begin(), count * 2, reference);
    } else {
        m_reference.insert(m_reference.end(), count * 2, 0);
    }
    m_reference.erase(m_reference.begin(), m_reference.begin() + std::ptrdiff_t(count * 2));
}

void CEchoCanceller::RunFrame()
{
    const float* mic = m_mic.data() + m_nFilterDelay + kFrameSamples;
    Resample(m_downMic, mic, kFrameSamples, m_bandMic.data(), kBandFrame);
    std::transform(m_bandMic.begin(), m_bandMic.end(), m_bandMic16.begin(), Sample);
    if (m_echo) {
        Resample(m_downFar, m_far.data(), kFrameSamples, m_bandFar.data(), kBandFrame);
        std::transform(m_bandFar.begin(), m_bandFar.end(), m_bandFar16.begin(), Sample);
        speex_echo_cancellation(m_echo, m_bandMic16.data(), m_bandFar16.data(), m_bandCleaned16.data());
    } else {
        m_bandCleaned16 = m_bandMic16;
    }
    // It gives back the frame before this one: it overlaps each with the last.
    speex_preprocess_run(m_preprocess, m_bandCleaned16.data());

    // The share of the band below that was kept, for the band above: where the band below was
    // echo, so mostly is the band above.
    double before = 0, after = 0;
    for (size_t i = 0; i < size_t(kBandFrame); ++i) {
        before += double(m_lastBandMic[i]) * m_lastBandMic[i];
        after += double(m_bandCleaned16[i]) * m_bandCleaned16[i];
    }
    const float gain = before > 0 ? float(std::min(1.0, std::sqrt(after / before))) : 1.0f;

    // The whole microphone scaled by that share, and the band's cleaned sound in place of its
    // scaled own: one way up for both, the share changing smoothly over the frame.
    const float bandStep = (gain - m_fGain) / float(kBandFrame), step = (gain - m_fGain) / float(kFrameSamples);
    for (size_t i = 0; i < size_t(kBandFrame); ++i)
        m_bandChange[i] = float(m_bandCleaned16[i]) - (m_fGain + bandStep * float(i)) * m_lastBandMic[i];
    Resample(m_up, m_bandChange.data(), kBandFrame, m_upChange.data(), kFrameSamples);
    // The microphone as late as the band through the filters.
    for (size_t i = 0; i < kFrameSamples; ++i)
        m_out.push_back(Sample((m_fGain + step * float(i)) * m_mic[i] + m_upChange[i]));
    m_fGain = gain;
    m_lastBandMic.swap(m_bandMic);
    m_mic.erase(m_mic.begin(), m_mic.begin() + std::ptrdiff_t(kFrameSamples));
    m_far.clear();
}
