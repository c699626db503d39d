#include "Mp3Decode.h"
#include "capture/takes/CMp3Mender.h"
#include "capture/takes/CMp3Writer.h"
#include "capture/takes/CTakeJournal.h"
#include "capture/takes/CTakeRecovery.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

std::vector<int16_t> Tone(size_t frames)
{
    std::vector<int16_t> out(frames * 2);
    for (size_t i = 0; i < frames; ++i)
        out[i * 2] = out[i * 2 + 1] = int16_t(12000 * std::sin(2 * M_PI * 440 * double(i) / 44100));
    return out;
}

// A take of that many seconds written as a recording delivers it, at the pace of the sound when
// paced; finished or, like a killed program's, just left.
void WriteTake(const QString& path, int kbps, double seconds, bool finish, bool paced = false)
{
    auto writer = std::make_unique<CMp3Writer>();
    QString error;
    ASSERT_TRUE(writer->Open(path, kbps, &error)) << error.toStdString();
    const auto audio = Tone(4410);
    for (int i = 0; i < int(seconds * 10); ++i) {
        ASSERT_TRUE(writer->Write(audio.data(), 4410, &error));
        if (paced)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (finish) {
        ASSERT_TRUE(writer->Finish(&error)) << error.toStdString();
    }
}

// Each test starts with a journal of no takes.
class TakeRecovery : public ::testing::Test {
protected:
    void SetUp() override { QDir(CTakeJournal::Folder()).removeRecursively(); }
};

uint32_t BE32(const QByteArray& b, int at)
{
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8
           | uint8_t(b[at + 3]);
}
uint16_t BE16(const QByteArray& b, int at) { return uint16_t(uint8_t(b[at]) << 8 | uint8_t(b[at + 1])); }

struct Header {
    int offset = 0; // of the frame in the file
    QByteArray frame;
    int xing = 0;   // of the Xing fields in the frame
};

Header ReadHeader(const QByteArray& file)
{
    Header h;
    h.offset = (file[6] & 0x7F) << 21 | (file[7] & 0x7F) << 14 | (file[8] & 0x7F) << 7 | (file[9] & 0x7F);
    h.offset += 10;
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.constData()) + h.offset;
    h.frame = file.mid(h.offset, CMp3Mender::FrameBytes(bytes));
    h.xing = CMp3Mender::XingOffset(bytes);
    return h;
}

QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the scan finds in a take that LAME finished itself is what LAME wrote in its header.
TEST_F(TakeRecovery, TheScanAgreesWithTheEncodersOwnHeader)
{
    QTemporaryDir dir;
    for (const int kbps : {64, 128, 144, 320}) {
        const QString path = dir.filePath(QStringLiteral("%1.mp3").arg(kbps));
        WriteTake(path, kbps, 2.0, true);
        const QByteArray file = Contents(path);
        const Header h = ReadHeader(file);
        ASSERT_EQ(h.frame.mid(h.xing, 4), "Info") << kbps;
        ASSERT_EQ(h.frame.mid(h.xing + CMp3Mender::kLameField, 4), "LAME") << kbps;
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        const auto frames = CMp3Mender::Scan(fd, h.offset, h.frame.size());
        ::close(fd);
        ASSERT_TRUE(frames) << kbps;
        EXPECT_EQ(frames->end, file.size()) << kbps;
        EXPECT_EQ(frames->count, BE32(h.frame, h.xing + CMp3Mender::kFramesField)) << kbps;
        EXPECT_EQ(frames->bytes + h.frame.size(), BE32(h.frame, h.xing + CMp3Mender::kBytesField)) << kbps;
        EXPECT_EQ(frames->bytes + h.frame.size(), BE32(h.frame, h.xing + CMp3Mender::kMusicLengthField)) << kbps;
        EXPECT_EQ(frames->crc, BE16(h.frame, h.xing + CMp3Mender::kMusicCrcField)) << kbps;
        const auto* raw = reinterpret_cast<const uint8_t*>(h.frame.constData());
        EXPECT_EQ(CMp3Mender::Crc16(raw, size_t(h.xing + CMp3Mender::kTagCrcField)),
                  BE16(h.frame, h.xing + CMp3Mender::kTagCrcField))
            << kbps;
        for (int i = 1; i < 100; ++i)
            EXPECT_NEAR(frames->toc[size_t(i)], uint8_t(h.frame[h.xing + CMp3Mender::kTocField + i]), 2) << kbps << " " << i;
    }
}

TEST_F(TakeRecovery, AKilledTakeGetsItsTrueLengthBack)
{
    QTemporaryDir dir;
    constexpr double kSeconds = 1.5;
    for (const int kbps : {16, 128, 320}) {
        const QString path = dir.filePath(QStringLiteral("killed %1.mp3").arg(kbps));
        WriteTake(path, kbps, kSeconds, false, true);
        ASSERT_EQ(CTakeJournal::List().size(), 1u);
        // Half a frame more, as a write cut short by a power cut leaves it.
        const QByteArray file = Contents(path);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(file.right(file.size() - ReadHeader(file).offset).left(200));
        f.close();

        const auto outcomes = CTakeRecovery::RecoverAll();
        ASSERT_EQ(outcomes.size(), 1u) << kbps;
        EXPECT_EQ(outcomes[0].kind, CTakeRecovery::Outcome::Kind::Recovered);
        EXPECT_EQ(outcomes[0].message, QStringLiteral("Recovered %1 (0:01)").arg(path));
        EXPECT_NEAR(outcomes[0].seconds, kSeconds, 0.5) << kbps;
        EXPECT_TRUE(CTakeJournal::List().empty());
        // Done once: the next run finds nothing.
        EXPECT_TRUE(CTakeRecovery::RecoverAll().empty());

        const DecodedMp3 mp3 = DecodeMp3(path);
        ASSERT_TRUE(mp3.ok) << kbps;
        // Nothing lost beyond what the encoder and the last write held, and no torn frame.
        std::printf("%d kbit/s: a kill lost %.3f s\n", kbps, kSeconds - mp3.Seconds());
        EXPECT_GE(mp3.Seconds(), kSeconds - 0.5) << kbps;
        EXPECT_LE(mp3.Seconds(), kSeconds) << kbps;
        const QByteArray mended = Contents(path);
        const Header h = ReadHeader(mended);
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        const auto frames = CMp3Mender::Scan(fd, h.offset, h.frame.size());
        ::close(fd);
        ASSERT_TRUE(frames);
        EXPECT_EQ(frames->end, mended.size()) << kbps;
        if (kbps >= 64) { // lower rates have no length header
            ASSERT_TRUE(mp3.hasLameTag) << kbps;
            EXPECT_EQ(mp3.headerFrames, int64_t(mp3.frameBitrates.size())) << kbps;
            EXPECT_NEAR(outcomes[0].seconds, mp3.Seconds(), 1152.0 / 44100) << kbps;
        }
    }
}

// Recording again into the file of a killed take (the same file, another bitrate) replaces the
// killed take's note: no recovery later takes the new take for the old one.
TEST_F(TakeRecovery, ANewTakeInAFileReplacesTheNoteOfAKilledOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("daily.mp3"));
    WriteTake(path, 128, 1.0, false);
    ASSERT_EQ(CTakeJournal::List().size(), 1u);
    WriteTake(path, 320, 1.0, true);
    EXPECT_TRUE(CTakeJournal::List().empty());
    EXPECT_TRUE(CTakeRecovery::RecoverAll().empty());
    EXPECT_EQ(DecodeMp3(path).frameBitrates.front(), 320);
}

// A take out of reach (its disk not mounted) keeps its note and is mended once it is back, even
// when its disk comes back as another device; another machine's take (a shared home) is left to it.
TEST_F(TakeRecovery, ATakeOutOfReachIsMendedWhenItIsBack)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("disk"), away = dir.filePath("unmounted");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/take.mp3";
    WriteTake(path, 128, 1.0, false);
    ASSERT_TRUE(QDir().rename(folder, away));
    for (int start = 0; start < 2; ++start) {
        const auto outcomes = CTakeRecovery::RecoverAll();
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].kind, CTakeRecovery::Outcome::Kind::Later);
        EXPECT_EQ(outcomes[0].message, "Left '" + path + "' for later: it cannot be reached now (No such file or directory).");
        ASSERT_EQ(CTakeJournal::List().size(), 1u);
    }
    ASSERT_TRUE(QDir().rename(away, folder));
    // Back as another device: the note's device no longer matches; inode and header do.
    const auto rewrite = [](const char* key, const QJsonValue& value) {
        QFile note(CTakeJournal::List().front().note);
        ASSERT_TRUE(note.open(QIODevice::ReadWrite));
        QJsonObject json = QJsonDocument::fromJson(note.readAll()).object();
        json[key] = value;
        note.resize(0);
        note.write(QJsonDocument(json).toJson());
    };
    rewrite("device", "12345");
    rewrite("host", "another-machine");
    EXPECT_TRUE(CTakeRecovery::RecoverAll().empty());
    EXPECT_EQ(CTakeJournal::List().size(), 1u);
    rewrite("host", QSysInfo::machineHostName());
    const auto outcomes = CTakeRecovery::RecoverAll();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].kind, CTakeRecovery::Outcome::Kind::Recovered) << outcomes[0].message.toStdString();
    EXPECT_TRUE(CTakeJournal::List().empty());
    EXPECT_TRUE(DecodeMp3(path).hasLameTag);
}

TEST_F(TakeRecovery, LeavesAloneWhatIsNoLongerTheTake)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("take.mp3"));
    const QByteArray other("not a recording at all");
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* said;
    };
    const Case cases[] = {
        {"deleted", [&] { QFile::remove(path); }, "it is gone."},
        {"replaced by another file",
         [&] {
             QFile f(path + QStringLiteral(".new"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(other);
             f.close();
             ASSERT_EQ(::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(path).constData()), 0);
         },
         "it is another file now."},
        {"written over by another program",
         [&] {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(other);
         },
         "it is not the recording any more."},
    };
    for (const Case& c : cases) {
        WriteTake(path, 128, 1.0, false);
        c.change();
        const auto outcomes = CTakeRecovery::RecoverAll();
        ASSERT_EQ(outcomes.size(), 1u) << c.name;
        EXPECT_EQ(outcomes[0].kind, CTakeRecovery::Outcome::Kind::Skipped) << c.name;
        EXPECT_EQ(outcomes[0].message, QStringLiteral("Left '%1' alone: %2").arg(path, QLatin1String(c.said))) << c.name;
        if (QFile::exists(path)) {
            EXPECT_EQ(Contents(path), other) << c.name;
        }
        EXPECT_TRUE(CTakeJournal::List().empty()) << c.name;
    }

    // A take being recorded now is neither touched nor reported, and keeps its note.
    CMp3Writer running;
    QString error;
    ASSERT_TRUE(running.Open(path, 128, &error));
    const auto audio = Tone(44100);
    ASSERT_TRUE(running.Write(audio.data(), 44100, &error));
    const QByteArray before = Contents(path);
    EXPECT_TRUE(CTakeRecovery::RecoverAll().empty());
    EXPECT_EQ(Contents(path), before);
    EXPECT_EQ(CTakeJournal::List().size(), 1u);
    ASSERT_TRUE(running.Finish(&error));
    EXPECT_TRUE(CTakeJournal::List().empty());
}

} // namespace
