#include "Mp3Decode.h"

#include <QFile>
#include <cmath>
#include <mpg123.h>

DecodedMp3 DecodeMp3(const QString& path)
{
    DecodedMp3 out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QByteArray bytes = f.readAll();
    // An ID3v2 tag comes first; its size is four 7-bit bytes after the header.
    qsizetype audioStart = 0;
    if (bytes.startsWith("ID3") && bytes.size() >= 10) {
        for (int i = 6; i < 10; ++i)
            audioStart = (audioStart << 7) | (uchar(bytes[i]) & 0x7F);
        audioStart += 10;
    }
    const QByteArray head = bytes.mid(audioStart, 2000);
    out.hasLameTag = head.contains("Info") && head.contains("LAME");
    // The frame count the length header states: the four bytes after "Info" and its flags.
    const qsizetype info = head.indexOf("Info");
    if (info >= 0 && info + 12 <= head.size() && (uchar(head[info + 7]) & 1)) {
        out.headerFrames = 0;
        for (int i = 8; i < 12; ++i)
            out.headerFrames = (out.headerFrames << 8) | uchar(head[info + i]);
    }

    mpg123_init();
    int err = 0;
    mpg123_handle* h = mpg123_new(nullptr, &err);
    if (!h)
        return out;
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_FORCE_FLOAT | MPG123_QUIET, 0);
    mpg123_open_feed(h);
    mpg123_feed(h, reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size()));
    int encoding = 0;
    for (;;) {
        off_t num = 0;
        unsigned char* audio = nullptr;
        size_t size = 0;
        const int r = mpg123_decode_frame(h, &num, &audio, &size);
        if (r == MPG123_NEW_FORMAT) {
            mpg123_getformat(h, &out.rate, &out.channels, &encoding);
            continue;
        }
        if (r != MPG123_OK)
            break;
        mpg123_frameinfo info;
        if (mpg123_info(h, &info) == MPG123_OK)
            out.frameBitrates.push_back(info.bitrate);
        const auto* samples = reinterpret_cast<const float*>(audio);
        const size_t n = size / sizeof(float) / size_t(std::max(out.channels, 1));
        for (size_t i = 0; i < n; ++i) {
            out.left.push_back(samples[i * size_t(out.channels)]);
            out.right.push_back(samples[i * size_t(out.channels) + (out.channels > 1 ? 1 : 0)]);
        }
    }
    mpg123_id3v1* v1 = nullptr;
    mpg123_id3v2* v2 = nullptr;
    if (mpg123_id3(h, &v1, &v2) == MPG123_OK && v2) {
        const auto text = [](const mpg123_string* s) { return s && s->p ? QString::fromUtf8(s->p) : QString(); };
        out.title = text(v2->title);
        out.year = text(v2->year);
        for (size_t i = 0; i < v2->texts; ++i)
            if (QByteArray(v2->text[i].id, 4) == "TSSE")
                out.encoder = text(&v2->text[i].text);
    }
    mpg123_delete(h);
    out.ok = out.rate > 0;
    return out;
}

double ToneLevel(const std::vector<float>& samples, long rate, double hz, size_t from, size_t count)
{
    if (count == 0 || from + count > samples.size())
        count = samples.size() > from ? samples.size() - from : 0;
    if (count == 0 || rate == 0)
        return 0;
    const double w = 2 * M_PI * hz / double(rate);
    const double coeff = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < count; ++i) {
        const double s = samples[from + i] + coeff * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    return std::sqrt(std::max(power, 0.0)) / double(count);
}
