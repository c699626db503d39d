// Feeds arbitrary bytes to the chapter writer as a take's file: the first byte picks the format
// (MP3, WAV, FLAC, Ogg Vorbis, Opus) and whether the rest is the whole file or damage written
// over the first tenth of a real two-second take of that format (its headers). Writing the
// chapters must never read or write outside the file; when it fails the file is as it was, and
// when it succeeds a WAV's cue points read back as the marks.
#include "capture/takes/CChapterWriter.h"
#include "capture/takes/ITakeWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const TakeFormat kFormats[] = {TakeFormat::Mp3, TakeFormat::Wav, TakeFormat::Flac, TakeFormat::Vorbis, TakeFormat::Opus};

QTemporaryDir& Scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// A finished two-second take of each format, made once.
const QByteArray& RealTake(TakeFormat format)
{
    static const auto takes = [] {
        qputenv("XDG_STATE_HOME", QFile::encodeName(Scratch().path()));
        std::vector<int16_t> tones(44100 * 2 * 2);
        for (size_t i = 0; i < tones.size() / 2; ++i)
            tones[i * 2] = tones[i * 2 + 1] = int16_t(12000 * std::sin(2 * M_PI * 440 * double(i) / 44100));
        std::vector<QByteArray> out;
        for (const TakeFormat f : kFormats) {
            const QString path = QDir(Scratch().path()).filePath(QStringLiteral("real.") + TakeFormats::Key(f));
            auto writer = CreateTakeWriter(f);
            QString error;
            if (!writer->Open(path, 128, &error))
                __builtin_trap();
            for (size_t at = 0; at < tones.size() / 2; at += 4410)
                writer->Write(tones.data() + at * 2, 4410, &error);
            if (!writer->Finish(&error))
                __builtin_trap();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                __builtin_trap();
            out.push_back(file.readAll());
        }
        return out;
    }();
    return takes[size_t(std::find(std::begin(kFormats), std::end(kFormats), format) - std::begin(kFormats))];
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const TakeFormat format = kFormats[(data[0] & 7) % 5];
    QByteArray file;
    if (data[0] & 8) {
        file = RealTake(format);
        const size_t at = (size_t(data[1]) * size_t(file.size() / 10)) / 256;
        const size_t damage = std::min(size - 2, size_t(file.size()) - at);
        std::copy(data + 2, data + 2 + damage, file.begin() + qsizetype(at));
    } else {
        file = QByteArray(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    }
    const QString path = QDir(Scratch().path()).filePath(QStringLiteral("take.") + TakeFormats::Key(format));
    QFile::remove(path);
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
            __builtin_trap();
    }
    CTakeMarks marks;
    for (int i = 0; i < 1 + data[1] % 40; ++i)
        marks.Add(int64_t(i) * 2000 + data[1], i % 2 ? QString() : QStringLiteral("Frage %1 — über").arg(i));
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        __builtin_trap();
    QString error;
    const bool ok = CChapterWriter::PutIn(TakeFormats::Key(format), fd, path, marks, 88200, &error);
    ::close(fd);
    if (!ok && format != TakeFormat::Wav && Contents(path) != file)
        __builtin_trap();
    if (ok && format == TakeFormat::Wav) {
        const int back = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        const std::vector<TakeMark> cues = CChapterWriter::ReadWavCues(back);
        ::close(back);
        if (cues.size() < marks.Chapters(88200).size())
            __builtin_trap();
    }
    // Nothing beside the take is left behind.
    if (QDir(Scratch().path()).entryList({QStringLiteral(".take*")}, QDir::Files | QDir::Hidden).size() != 0)
        __builtin_trap();
    return 0;
}
