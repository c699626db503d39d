// Exits 0 when an MP3 holds at least the given seconds with both the input's 440 Hz and the
// speakers' 1000 Hz tone in its second half.
#include "Mp3Decode.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A tone's mean level over tenths of a second: the speakers' frames may be placed anew once
// the streams' timing settles, and a tone measured in one piece would cancel across that step.
double MeanLevel(const DecodedMp3& mp3, double hz, size_t from, size_t count)
{
    const size_t block = size_t(mp3.rate / 10);
    if (block == 0)
        return 0; // nothing decoded
    double sum = 0;
    size_t blocks = 0;
    for (size_t at = from; at + block <= from + count; at += block, ++blocks)
        sum += ToneLevel(mp3.left, mp3.rate, hz, at, block);
    return blocks ? sum / double(blocks) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const DecodedMp3 mp3 = DecodeMp3(QString::fromLocal8Bit(argv[1]));
    const size_t half = mp3.left.size() / 2;
    const double input = MeanLevel(mp3, 440, half, mp3.left.size() - half);
    const double speaker = MeanLevel(mp3, 1000, half, mp3.left.size() - half);
    std::printf("%.2f s, 440 Hz %.3f, 1000 Hz %.3f, LAME tag %s\n", mp3.Seconds(), input, speaker,
                mp3.hasLameTag ? "yes" : "no");
    return mp3.ok && mp3.Seconds() >= std::atof(argv[2]) && input > 0.1 && speaker > 0.1 && mp3.hasLameTag ? 0 : 1;
}
