#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The file formats a take can be written in. MP3 goes through LAME; the others through libsndfile.
enum class TakeFormat { Mp3, Opus, Flac, Vorbis, Wav };

namespace TakeFormats {

inline constexpr TakeFormat kAll[] = {TakeFormat::Mp3, TakeFormat::Opus, TakeFormat::Flac, TakeFormat::Vorbis,
                                      TakeFormat::Wav};

// "MP3", "Opus", "FLAC", "Ogg Vorbis", "WAV": the format box's rows.
QString Name(TakeFormat format);
// "mp3", "opus", "flac", "ogg", "wav": the command line's word and the file's extension.
QString Key(TakeFormat format);
std::optional<TakeFormat> FromKey(const QString& key);
std::optional<TakeFormat> FromName(const QString& name);
// By the file's extension.
std::optional<TakeFormat> FromPath(const QString& path);
// The save dialog's filter, "Description (*.ext)|*.ext||".
QString SaveFilter(TakeFormat format);

// Whether the bitrate means anything: lossless formats ignore it.
bool UsesBitrate(TakeFormat format);
// The bitrate the codec is given for a wish of kbps: the nearest it can make.
int EncodedBitrate(TakeFormat format, int kbps);

// The capture control's OutputFormat value: MP3 keeps the control's own 2; the others are ours.
int32_t OutputFormatValue(TakeFormat format);
std::optional<TakeFormat> FromOutputFormatValue(int32_t value);

} // namespace TakeFormats
