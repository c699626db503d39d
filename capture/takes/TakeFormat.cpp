#include "capture/takes/TakeFormat.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace TakeFormats {

namespace {

struct Row {
    TakeFormat format;
    const char* name;
    const char* key;
    const char* description;
    int minKbps, maxKbps; // 0: no bitrate
};

// Opus's libsndfile range is 6 to 256 kbit/s a channel; Vorbis's quality scale runs from about
// 64 kbit/s (quality 0) to 500 (quality 10) at 44.1 kHz stereo.
constexpr Row kRows[] = {
    {TakeFormat::Mp3, "MP3", "mp3", QT_TRANSLATE_NOOP("TakeFormats", "MP3 File"), 8, 320},
    {TakeFormat::Opus, "Opus", "opus", QT_TRANSLATE_NOOP("TakeFormats", "Opus audio"), 12, 512},
    {TakeFormat::Flac, "FLAC", "flac", QT_TRANSLATE_NOOP("TakeFormats", "FLAC audio (lossless)"), 0, 0},
    {TakeFormat::Vorbis, "Ogg Vorbis", "ogg", QT_TRANSLATE_NOOP("TakeFormats", "Ogg Vorbis audio"), 64, 500},
    {TakeFormat::Wav, "WAV", "wav", QT_TRANSLATE_NOOP("TakeFormats", "WAV audio (uncompressed)"), 0, 0},
};

const Row& RowOf(TakeFormat format)
{
    return *std::find_if(std::begin(kRows), std::end(kRows), [&](const Row& r) { return r.format == format; });
}

constexpr int32_t kOwnOutputFormats = 100; // ours start here, clear of the control's own values

} // namespace

QString Name(TakeFormat format) { return QString::fromLatin1(RowOf(format).name); }
QString Key(TakeFormat format) { return QString::fromLatin1(RowOf(format).key); }

std::optional<TakeFormat> FromKey(const QString& key)
{
    for (const Row& r : kRows)
        if (key.compare(QLatin1String(r.key), Qt::CaseInsensitive) == 0)
            return r.format;
    return std::nullopt;
}

std::optional<TakeFormat> FromName(const QString& name)
{
    for (const Row& r : kRows)
        if (name == QLatin1String(r.name))
            return r.format;
    return std::nullopt;
}

std::optional<TakeFormat> FromPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.isEmpty() ? std::nullopt : FromKey(suffix);
}

QString SaveFilter(TakeFormat format)
{
    const Row& r = RowOf(format);
    return QStringLiteral("%1(*.%2)|*.%2||").arg(QCoreApplication::translate("TakeFormats", r.description), QLatin1String(r.key));
}

bool UsesBitrate(TakeFormat format) { return RowOf(format).maxKbps > 0; }

int EncodedBitrate(TakeFormat format, int kbps)
{
    const Row& r = RowOf(format);
    return r.maxKbps > 0 ? std::clamp(kbps, r.minKbps, r.maxKbps) : 0;
}

int32_t OutputFormatValue(TakeFormat format)
{
    return format == TakeFormat::Mp3 ? 2 : kOwnOutputFormats + int32_t(format);
}

std::optional<TakeFormat> FromOutputFormatValue(int32_t value)
{
    for (const TakeFormat f : kAll)
        if (OutputFormatValue(f) == value)
            return f;
    return std::nullopt;
}

} // namespace TakeFormats
