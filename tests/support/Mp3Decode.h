#pragma once
#include <QString>
#include <vector>

// An MP3 file decoded with libmpg123.
struct DecodedMp3 {
    bool ok = false;
    long rate = 0;
    int channels = 0;
    std::vector<float> left, right; // −1 … 1
    std::vector<int> frameBitrates; // kbit/s of every audio frame
    bool hasLameTag = false;        // an Info/Xing frame with a LAME tag at the start (after any ID3v2 tag)
    int64_t headerFrames = -1;      // the audio frames that frame says the file has; -1 without one
    // The ID3v2 tag's title, year and encoder (TSSE), when there is one.
    QString title, year, encoder;

    double Seconds() const { return rate ? double(left.size()) / double(rate) : 0.0; }
};

DecodedMp3 DecodeMp3(const QString& path);

// Strength of one frequency in a stretch of samples (Goertzel), normalised so a full-scale
// sine gives about 0.5.
double ToneLevel(const std::vector<float>& samples, long rate, double hz, size_t from = 0, size_t count = 0);
