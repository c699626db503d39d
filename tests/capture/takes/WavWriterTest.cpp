// WAV takes as the plainest readers read them: PCM with format tag 1 (Python's wave module
// refuses WAVE_FORMAT_EXTENSIBLE), the room for RF64 kept, and into a pipe one header whose sizes
// say "to the end", then exactly the sound.
#include "TestTones.h"
#include "capture/takes/CTakeJournal.h"
#include "capture/takes/CTakeRecovery.h"
#include "capture/takes/ITakeWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <gtest/gtest.h>

namespace {

uint32_t LE32(const QByteArray& bytes, qsizetype at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | uint8_t(bytes[at + i]);
    return v;
}

QByteArray Bytes(const std::vector<int16_t>& audio)
{
    QByteArray out;
    for (const int16_t s : audio) {
        out.append(char(uint16_t(s) & 0xFF));
        out.append(char(uint16_t(s) >> 8));
    }
    return out;
}

// The chunks of a RIFF file after "WAVE", as "ID:SIZE", up to and with "data".
QStringList Chunks(const QByteArray& file)
{
    QStringList out;
    for (qsizetype at = 12; at + 8 <= file.size(); at += 8 + qsizetype(LE32(file, at + 4) + (LE32(file, at + 4) & 1))) {
        out << QStringLiteral("%1:%2").arg(QString::fromLatin1(file.mid(at, 4))).arg(LE32(file, at + 4));
        if (file.mid(at, 4) == "data")
            break;
    }
    return out;
}

// What Python 3's wave module reads of a file: channels, sample width, rate, frame count and a
// digest of the frames; or why it refuses it.
QString ReadByPythonWave(const QString& path)
{
    QProcess python;
    python.start("/usr/bin/python3", {"-c",
                                      "import hashlib, sys, wave\n"
                                      "w = wave.open(sys.argv[1])\n"
                                      "f = w.readframes(w.getnframes())\n"
                                      "print(w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes(),"
                                      " hashlib.sha1(f).hexdigest())",
                                      path});
    if (!python.waitForFinished(30000))
        return "timed out";
    return QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError()).trimmed();
}

// A take finished as it should be, and one killed and mended: both plain PCM with the RF64 room
// ahead of it, and every frame there for Python's wave.
TEST(WavWriter, TakesArePlainPcmThatPythonsWaveReads)
{
    QTemporaryDir dir;
    const auto audio = StereoTones(44100 * 2);
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(Bytes(audio), QCryptographicHash::Sha1).toHex());
    for (const bool killed : {false, true}) {
        const char* name = killed ? "killed and mended" : "finished";
        QDir(CTakeJournal::Folder()).removeRecursively();
        const QString path = dir.filePath(killed ? "killed.wav" : "finished.wav");
        {
            auto writer = CreateTakeWriter(TakeFormat::Wav);
            QString error;
            ASSERT_TRUE(writer->Open(path, 128, &error)) << name << error.toStdString();
            for (size_t at = 0; at < audio.size() / 2; at += 4410)
                ASSERT_TRUE(writer->Write(audio.data() + at * 2, 4410, &error)) << name;
            if (!killed) {
                ASSERT_TRUE(writer->Finish(&error)) << name << error.toStdString();
            }
        } // a writer gone without Finish leaves its note, as a kill does
        if (killed) {
            const auto outcomes = CTakeRecovery::RecoverAll();
            ASSERT_EQ(outcomes.size(), 1u) << name;
            EXPECT_EQ(outcomes[0].kind, CTakeRecovery::Outcome::Kind::Recovered) << outcomes[0].message.toStdString();
        }
        EXPECT_TRUE(CTakeJournal::List().empty()) << name;

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(bytes.left(4), "RIFF") << name;
        EXPECT_EQ(LE32(bytes, 4), uint32_t(bytes.size() - 8)) << name;
        const QStringList chunks = Chunks(bytes);
        ASSERT_EQ(chunks.size(), 4) << name << chunks.join(' ').toStdString();
        EXPECT_EQ(chunks[0], "JUNK:28") << name; // room for ds64, with its table length
        EXPECT_EQ(chunks[1], "fmt :16") << name;
        EXPECT_TRUE(chunks[2].startsWith("LIST:")) << name;
        EXPECT_EQ(chunks[3], QStringLiteral("data:%1").arg(audio.size() * 2)) << name;
        // PCM, two channels, 44.1 kHz, 176400 bytes a second, four a frame, 16 bits.
        EXPECT_EQ(bytes.mid(bytes.indexOf("fmt ") + 8, 16).toHex(), "0100020044ac000010b1020004001000") << name;
        EXPECT_EQ(ReadByPythonWave(path), "2 2 44100 88200 " + digest) << name;
    }
}

// Into a pipe whose reader comes only after the take began: one plain header whose sizes say
// "to the end", then the sound, byte for byte, and nothing after it.
TEST(WavWriter, APipeGetsOneHeaderAndThenExactlyTheSound)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("take.fifo"), copy = dir.filePath("copy.wav");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const auto audio = StereoTones(44100 * 2);
    auto writer = CreateTakeWriter(TakeFormat::Wav);
    QString error;
    ASSERT_TRUE(writer->Open(fifo, 128, &error)) << error.toStdString();
    ASSERT_TRUE(writer->Write(audio.data(), 4410, &error)) << error.toStdString();
    QProcess reader;
    reader.setStandardOutputFile(copy);
    reader.start("cat", {fifo});
    ASSERT_TRUE(reader.waitForStarted());
    for (size_t at = 4410; at < audio.size() / 2; at += 4410)
        ASSERT_TRUE(writer->Write(audio.data() + at * 2, 4410, &error)) << error.toStdString();
    ASSERT_TRUE(writer->Finish(&error)) << error.toStdString();
    ASSERT_TRUE(reader.waitForFinished(10000));
    EXPECT_TRUE(CTakeJournal::List().empty()); // a pipe is no file to mend

    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.left(12), QByteArray("RIFF\xFF\xFF\xFF\xFFWAVE", 12));
    const QStringList chunks = Chunks(bytes);
    ASSERT_EQ(chunks.size(), 3) << chunks.join(' ').toStdString();
    EXPECT_EQ(chunks[0], "fmt :16");
    EXPECT_EQ(bytes.mid(bytes.indexOf("fmt ") + 8, 2).toHex(), "0100");
    EXPECT_TRUE(chunks[1].startsWith("LIST:"));
    EXPECT_TRUE(bytes.contains(QByteArray("INAM\x05\0\0\0take\0", 13))) << bytes.left(160).toHex().toStdString();
    EXPECT_EQ(chunks[2], QStringLiteral("data:%1").arg(0xFFFFFFFFu));
    const qsizetype sound = bytes.indexOf("data") + 8;
    EXPECT_EQ(bytes.mid(sound), Bytes(audio));
}

} // namespace
