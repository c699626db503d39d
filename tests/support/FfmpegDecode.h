#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// A take as an independent decoder (ffmpeg) hears it, and what ffprobe reads of its header.
struct DecodedAudio {
    bool ok = false;
    long rate = 0;
    std::vector<float> left, right; // −1 … 1, at rate
    double headerSeconds = -1;      // the length ffprobe reads from the container; −1 when none
    QString codec;                  // ffprobe's codec name
    QString title;                  // the title tag, wherever the format keeps it
    QStringList encoders;           // the encoder and software tags, wherever the format keeps them

    double Seconds() const { return rate ? double(left.size()) / double(rate) : 0.0; }
};

DecodedAudio DecodeWithFfmpeg(const QString& path);
