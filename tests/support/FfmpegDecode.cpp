#include "FfmpegDecode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <cstring>

DecodedAudio DecodeWithFfmpeg(const QString& path)
{
    DecodedAudio out;
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-print_format", "json", "-show_format", "-show_streams", path});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return out;
    const QJsonObject info = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    const QJsonObject stream = info.value("streams").toArray().first().toObject();
    const QJsonObject format = info.value("format").toObject();
    out.codec = stream.value("codec_name").toString();
    const QString duration = format.value("duration").toString();
    if (!duration.isEmpty())
        out.headerSeconds = duration.toDouble();
    for (const QJsonObject& tags : {format.value("tags").toObject(), stream.value("tags").toObject()})
        for (auto it = tags.begin(); it != tags.end(); ++it)
            if (it.key().compare("title", Qt::CaseInsensitive) == 0)
                out.title = it.value().toString();
            else if (it.key().compare("encoder", Qt::CaseInsensitive) == 0
                     || it.key().compare("software", Qt::CaseInsensitive) == 0)
                out.encoders << it.value().toString();
    out.rate = stream.value("sample_rate").toString().toLong();

    QProcess decode;
    decode.start(QStringLiteral("ffmpeg"), {"-v", "error", "-i", path, "-f", "f32le", "-ac", "2", "-"});
    if (!decode.waitForFinished(60000) || decode.exitCode() != 0)
        return out;
    const QByteArray pcm = decode.readAllStandardOutput();
    const size_t frames = size_t(pcm.size()) / 8;
    out.left.resize(frames);
    out.right.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
        std::memcpy(&out.left[i], pcm.constData() + i * 8, 4);
        std::memcpy(&out.right[i], pcm.constData() + i * 8 + 4, 4);
    }
    out.ok = out.rate > 0;
    return out;
}
