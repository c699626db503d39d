#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

struct SpeexEchoState_;
struct SpeexPreprocessState_;

// Takes the speakers' sound out of the microphone's (what the microphone heard of them through
// the room), with the speakers' own frames of the same time as the reference, and the
// background noise down, with libspeexdsp: its echo canceller, then its preprocessor, which
// suppresses what is left of the echo and denoises. It works on the microphone in mono (the two
// channels of a built-in microphone hear the same room) and puts the cleaned sound on both.
// The canceller works in frames of 512 samples (11.6 ms; a power of two is what its transforms
// are quickest at): the input and the reference both come out exactly one such frame late, so
// that they stay together for the mix, and nothing is held back longer.
class CEchoCanceller {
public:
    static constexpr int kRate = 44100;
    static constexpr size_t kFrameSamples = 512;
    // The longest echo path it follows (93 ms): the room's and the speakers' delay together.
    static constexpr int kTailSamples = 4096;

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
    bool m_bDenoise = false;
    // The frame being gathered, in mono; the cleaned sound not handed back yet; the reference's
    // stereo frames on their way.
    std::vector<int16_t> m_mic, m_far, m_cleaned;
    std::deque<int16_t> m_out, m_reference;
};
