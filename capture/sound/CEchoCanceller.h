#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct SpeexEchoState_;
struct SpeexPreprocessState_;
struct SpeexResamplerState_;

// Takes the speakers' sound out of the microphone's (what the microphone heard of them through
// the room), with the speakers' own frames of the same time as the reference, and the
// background noise down, with libspeexdsp: its echo canceller, then its preprocessor, which
// suppresses what is left of the echo and denoises. It works on the microphone in mono (the two
// channels of a built-in microphone hear the same room) and puts the cleaned sound on both.
//
// Both run on the band below 5.5 kHz, at a quarter of the rate (libspeexdsp's resampler down
// and up again), where speech has nearly all its power: at the full rate they cost more than
// the MP3 encoder. The band above goes past them, scaled by what they kept of the band below.
// The input and the reference come out exactly kDelayFrames late, so that they stay together
// for the mix: the frame being gathered, the one the suppressor holds (it overlaps each frame
// with the last) and the resampler's filters, nothing more.
class CEchoCanceller {
public:
    static constexpr int kRate = 44100;
    static constexpr int kBandRate = kRate / 4;
    // The canceller's frame at its own rate (46 ms; a power of two is what its transforms are
    // quickest at), and at the input's. With half of it (the tail in four or six parts instead
    // of three), a steady tone in the input lost up to three quarters of its level to a tone
    // playing.
    static constexpr int kBandFrame = 512;
    static constexpr size_t kFrameSamples = size_t(kBandFrame) * kRate / kBandRate;
    // The longest echo path it follows (139 ms at its rate): the reference's lead and the
    // room's echo, which in a room goes on for 100 ms and more.
    static constexpr int kTailSamples = 1536;
    // Two frames and what the resampler's filters hold (0.7 ms): 93 ms.
    static constexpr size_t kDelayFrames = 2 * kFrameSamples + 32;

    CEchoCanceller(bool cancelEcho, bool denoise);
    ~CEchoCanceller();
    CEchoCanceller(const CEchoCanceller&) = delete;
    CEchoCanceller& operator=(const CEchoCanceller&) = delete;

    bool CancelsEcho() const { return m_echo != nullptr; }
    bool Denoises() const { return m_bDenoise; }
    // The canceller's reference runs this far ahead of the input (30 ms): the server's timing
    // may place the speakers that much late, and an echo heard before its reference cannot be
    // taken out.
    static constexpr size_t kLeadFrames = 1323;

    // count interleaved stereo frames of the input, cleaned in place; speakers: their frames of
    // the same time (none: nothing heard from them), delayed in place with the input; ahead:
    // theirs kLeadFrames later, the reference.
    void Process(int16_t* input, int16_t* speakers, const int16_t* ahead, size_t count);

private:
    void RunFrame();

    SpeexEchoState_* m_echo = nullptr;
    SpeexPreprocessState_* m_preprocess = nullptr;
    // Down for the microphone and the reference, up for what the band's cleaning changed.
    SpeexResamplerState_ *m_downMic = nullptr, *m_downFar = nullptr, *m_up = nullptr;
    bool m_bDenoise = false;
    size_t m_nFilterDelay = 0;
    float m_fGain = 1.0f;
    // The frame being gathered, in mono at the input's rate, the microphone's last frame and
    // m_nFilterDelay samples before it; the band's frames (the microphone's last one too, which
    // the suppressor gives back), as the canceller takes them too; what
    // the cleaning changed, in the band and at the input's rate; the cleaned sound and the
    // speakers' stereo frames not handed back yet.
    std::vector<float> m_mic, m_far, m_bandMic, m_lastBandMic, m_bandFar, m_bandChange, m_upChange;
    std::vector<int16_t> m_bandMic16, m_bandFar16, m_bandCleaned16;
    std::vector<int16_t> m_out, m_reference;
};
