#include "Mp3Decode.h"
#include "TestTones.h"
#include "capture/takes/CMp3Writer.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <thread>
#include <gtest/gtest.h>

namespace {

TEST(Mp3Writer, EveryBitrateGivesFramesOfExactlyThatRate)
{
    QTemporaryDir dir;
    const auto audio = StereoTones(44100 * 2);
    for (const int kbps : {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 192, 224, 256, 320}) {
        const QString path = dir.filePath(QStringLiteral("%1.mp3").arg(kbps));
        CMp3Writer writer;
        QString error;
        ASSERT_TRUE(writer.Open(path, kbps, &error)) << kbps << error.toStdString();
        // In blocks, as a recording delivers them.
        for (size_t at = 0; at < 44100 * 2; at += 882)
            ASSERT_TRUE(writer.Write(audio.data() + at * 2, 882, &error));
        ASSERT_TRUE(writer.Finish(&error));

        const DecodedMp3 mp3 = DecodeMp3(path);
        ASSERT_TRUE(mp3.ok) << kbps;
        ASSERT_FALSE(mp3.frameBitrates.empty());
        for (const int b : mp3.frameBitrates)
            ASSERT_EQ(b, kbps) << "at " << kbps;
        // The tag that tells players the exact length needs a frame big enough to hold it;
        // without it the encoder's delay and padding stay in the decoded length.
        if (kbps >= 64) {
            EXPECT_TRUE(mp3.hasLameTag) << kbps;
        }
        EXPECT_NEAR(mp3.Seconds(), 2.0, mp3.hasLameTag ? 0.1 : 0.2) << kbps;
        if (kbps >= 96) { // enough bandwidth to keep both channels apart
            EXPECT_GT(ToneLevel(mp3.left, mp3.rate, 440), 5 * ToneLevel(mp3.left, mp3.rate, 1000)) << kbps;
            EXPECT_EQ(mp3.channels, 2) << kbps;
        }
    }
}

TEST(Mp3Writer, AKillLosesLessThanHalfASecond)
{
    // At low rates a second of audio is a few KiB: far from a full write, so only time sends it.
    QTemporaryDir dir;
    const auto audio = StereoTones(4410);
    for (const int kbps : {8, 32, 64}) {
        const QString path = dir.filePath(QStringLiteral("slow%1.mp3").arg(kbps));
        CMp3Writer writer;
        QString error;
        ASSERT_TRUE(writer.Open(path, kbps, &error));
        // 1.01 s of audio in blocks of 0.1 s, as a recording delivers it (here faster).
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(writer.Write(audio.data(), 4410, &error));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(CMp3Writer::kMaxHoldMs + 20));
        ASSERT_TRUE(writer.Write(audio.data(), 441, &error));
        // What a kill would leave now, the encoder's own look-ahead included.
        const DecodedMp3 mp3 = DecodeMp3(path);
        ASSERT_TRUE(mp3.ok) << kbps;
        EXPECT_GE(mp3.Seconds(), 1.01 - 0.5) << kbps;
    }
}

TEST(Mp3Writer, EveryTakeIsTaggedAndKeepsItsExactLength)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Aufnahme \u00FC 2.mp3"));
    const auto audio = StereoTones(44100);
    CMp3Writer writer;
    QString error;
    ASSERT_TRUE(writer.Open(path, 128, &error));
    for (size_t at = 0; at < 44100; at += 882)
        ASSERT_TRUE(writer.Write(audio.data() + at * 2, 882, &error));
    ASSERT_TRUE(writer.Finish(&error));
    const DecodedMp3 mp3 = DecodeMp3(path);
    ASSERT_TRUE(mp3.ok);
    EXPECT_EQ(mp3.title, QStringLiteral("Aufnahme \u00FC 2"));
    EXPECT_EQ(mp3.year, QString::number(QDate::currentDate().year()));
    EXPECT_TRUE(mp3.encoder.startsWith("skinrec 0.")) << mp3.encoder.toStdString();
    // The length frame sits after the tag, so players still know the exact length.
    EXPECT_TRUE(mp3.hasLameTag);
    EXPECT_NEAR(mp3.Seconds(), 1.0, 1e-6);
}

TEST(Mp3Writer, ReportsFilesItCannotWrite)
{
    CMp3Writer writer;
    QString error;
    EXPECT_FALSE(writer.Open("/nonexistent-folder/take.mp3", 128, &error));
    EXPECT_TRUE(error.startsWith("Cannot write '/nonexistent-folder/take.mp3': ")) << error.toStdString();
    EXPECT_FALSE(CMp3Writer::IsSupportedBitrate(100));
    EXPECT_FALSE(CMp3Writer::IsSupportedBitrate(0));
    EXPECT_TRUE(CMp3Writer::IsSupportedBitrate(144));
}

TEST(Mp3Writer, AFullDiskIsAWriteError)
{
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    CMp3Writer writer;
    QString error;
    ASSERT_TRUE(writer.Open("/dev/full", 128, &error));
    const auto audio = StereoTones(44100);
    bool failed = false;
    for (size_t at = 0; at < 44100 && !failed; at += 882)
        failed = !writer.Write(audio.data() + at * 2, 882, &error);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(error.contains("No space left")) << error.toStdString();
}

} // namespace
