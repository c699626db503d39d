/*
 * Cleans the microphone's sound in blocks of any size. Process mixes it to mono and gathers it
 * beside the reference; RunFrame puts each full frame through the echo canceller, if there is one,
 * then the preprocessor. Queues primed with one frame of silence let a call return as many frames
 * as it got, the speakers' delayed as much as the microphone's.
 */
#include "capture/sound/CEchoCanceller.h"

#include <speex/speex_echo.h>
#include <speex/speex_preprocess.h>

CEchoCanceller::CEchoCanceller(bool cancelEcho, bool denoise) : m_bDenoise(denoise)
{
    if (cancelEcho) {
        m_echo = speex_echo_state_init(int(kFrameSamples), kTailSamples);
        int rate = kRate;
        speex_echo_ctl(m_echo, SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
    }
    m_preprocess = speex_preprocess_state_init(int(kFrameSamples), kRate);
    // The suppression of what is left of the echo runs in the denoiser's stage: without
    // --denoise that stage runs too, but lowers no noise.
    int on = denoise || cancelEcho ? 1 : 0;
    speex_preprocess_ctl(m_preprocess, SPEEX_PREPROCESS_SET_DENOISE, &on);
    if (!denoise) {
        int none = 0; // dB
        speex_preprocess_ctl(m_preprocess, SPEEX_PREPROCESS_SET_NOISE_SUPPRESS, &none);
    }
    // The preprocessor keeps this pointer to estimate the leftover echo, so the destructor frees
    // the preprocessor first.
    if (m_echo)
        speex_preprocess_ctl(m_preprocess, SPEEX_PREPROCESS_SET_ECHO_STATE, m_echo);
    m_mic.reserve(kFrameSamples);
    m_far.reserve(kFrameSamples);
    m_cleaned.resize(kFrameSamples);
    m_out.assign(kFrameSamples, 0);
    m_reference.assign(kFrameSamples * 2, 0);
}

CEchoCanceller::~CEchoCanceller()
{
    speex_preprocess_state_destroy(m_preprocess);
    if (m_echo)
        speex_echo_state_destroy(m_echo);
}

// Between calls m_mic and m_out together hold 512 samples: after a first call with count 700, 188
// wait in m_mic and 512 + 512 - 700 = 324 in m_out.
void CEchoCanceller::Process(int16_t* input, int16_t* reference, const int16_t* ahead, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        m_mic.push_back(int16_t((int(input[2 * i]) + int(input[2 * i + 1])) / 2));
        m_far.push_back(ahead ? int16_t((int(ahead[2 * i]) + int(ahead[2 * i + 1])) / 2) : 0);
        if (m_mic.size() == kFrameSamples)
            RunFrame();
    }
    // A frame's worth was out before the first came in: there is always enough.
    for (size_t i = 0; i < count; ++i) {
        input[2 * i] = input[2 * i + 1] = m_out.front();
        m_out.pop_front();
    }
    if (reference) {
        m_reference.insert(m_reference.end(), reference, reference + count * 2);
        for (size_t i = 0; i < count * 2; ++i) {
            reference[i] = m_reference.front();
            m_reference.pop_front();
        }
    } else {
        // Silence goes through in place of the speakers, so the queue stays 512 stereo frames long
        // and their delay is the same when they return.
        m_reference.insert(m_reference.end(), count * 2, 0);
        m_reference.erase(m_reference.begin(), m_reference.begin() + std::ptrdiff_t(count * 2));
    }
}

void CEchoCanceller::RunFrame()
{
    if (m_echo)
        speex_echo_cancellation(m_echo, m_mic.data(), m_far.data(), m_cleaned.data());
    else
        m_cleaned = m_mic;
    speex_preprocess_run(m_preprocess, m_cleaned.data());
    m_out.insert(m_out.end(), m_cleaned.begin(), m_cleaned.end());
    m_mic.clear();
    m_far.clear();
}
