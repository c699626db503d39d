#include "FfmpegDecode.h"
#include "Mp3Decode.h"
#include "TestTones.h"
#include "capture/takes/CChapterWriter.h"
#include "capture/takes/CTakeJournal.h"
#include "capture/takes/CTakeRecovery.h"
#include "capture/takes/ITakeWriter.h"
#include "capture/takes/TakeDuration.h"
#include "platform/About.h"

#include <QDir>
#include <QProcess>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

const char* CodecOf(TakeFormat format)
{
    switch (format) {
    case TakeFormat::Mp3: return "mp3";
    case TakeFormat::Opus: return "opus";
    case TakeFormat::Flac: return "flac";
    case TakeFormat::Vorbis: return "vorbis";
    case TakeFormat::Wav: return "pcm_s16le";
    }
    return "";
}

TEST(TakeFormats, NamesExtensionsAndBitrates)
{
    EXPECT_EQ(TakeFormats::FromKey("FLAC"), TakeFormat::Flac);
    EXPECT_EQ(TakeFormats::FromKey("ogg"), TakeFormat::Vorbis);
    EXPECT_EQ(TakeFormats::FromKey("aac"), std::nullopt);
    EXPECT_EQ(TakeFormats::FromPath("/a/b c.opus"), TakeFormat::Opus);
    EXPECT_EQ(TakeFormats::FromPath("take.WAV"), TakeFormat::Wav);
    EXPECT_EQ(TakeFormats::FromPath("take"), std::nullopt);
    EXPECT_EQ(TakeFormats::FromName("Ogg Vorbis"), TakeFormat::Vorbis);
    EXPECT_EQ(TakeFormats::FromName("item1"), std::nullopt);
    EXPECT_EQ(TakeFormats::SaveFilter(TakeFormat::Mp3), "MP3 File(*.mp3)|*.mp3||");
    // What each codec can make: the wish is moved to the nearest.
    EXPECT_EQ(TakeFormats::EncodedBitrate(TakeFormat::Opus, 8), 12);
    EXPECT_EQ(TakeFormats::EncodedBitrate(TakeFormat::Opus, 96), 96);
    EXPECT_EQ(TakeFormats::EncodedBitrate(TakeFormat::Vorbis, 32), 64);
    EXPECT_EQ(TakeFormats::EncodedBitrate(TakeFormat::Vorbis, 320), 320);
    EXPECT_EQ(TakeFormats::EncodedBitrate(TakeFormat::Flac, 128), 0);
    EXPECT_FALSE(TakeFormats::UsesBitrate(TakeFormat::Wav));
    for (const TakeFormat f : TakeFormats::kAll)
        EXPECT_EQ(TakeFormats::FromOutputFormatValue(TakeFormats::OutputFormatValue(f)), f);
    EXPECT_EQ(TakeFormats::OutputFormatValue(TakeFormat::Mp3), 2);
    EXPECT_EQ(TakeFormats::FromOutputFormatValue(1), std::nullopt);
}

// Durations as people type them, by one rule for units and clock forms alike: every part after
// the first is below 60. Anything else, less than one frame of the take or more than the most
// (a week unless said) is refused.
TEST(TakeDuration, ReadsTheFormsPeopleType)
{
    constexpr double week = TakeDuration::kMaxSeconds, hour = TakeDuration::kMaxSilenceSeconds;
    const struct {
        const char* text;
        double most;
        double seconds; // < 0: refused
    } rows[] = {
        {"90", week, 90},          {"90s", week, 90},           {"1.5", week, 1.5},        {" 2m ", week, 120},
        {"1m30s", week, 90},       {"1m30", week, 90},          {"1h", week, 3600},        {"1h30m", week, 5400},
        {"1h2m3.5s", week, 3723.5}, {"1:30", week, 90},         {"1:30:00", week, 5400},   {"0:00:03", week, 3},
        {"10:05.5", week, 605.5},  {"168h", week, 604800},      {"90m", week, 5400},       {"59:59", week, 3599},
        {"1m59.5s", week, 119.5},  {"0.0000227", week, 0.0000227},
        // The first part is free, the next ones carry over at 60 in either form.
        {"1m90s", week, -1},       {"1:90", week, -1},          {"0:90", week, -1},        {"0m90s", week, -1},
        {"1h90m", week, -1},       {"1:90:00", week, -1},       {"1h60s", week, -1},       {"1:00:60", week, -1},
        {"1:60", week, -1},        {"1:60:00", week, -1},
        // Less than one frame (1/44100 s) is no length.
        {"0.00001", week, -1},     {"0.0000226", week, -1},     {"0:00:00.00001", week, -1}, {"0m0.00002s", week, -1},
        {"", week, -1},            {"0", week, -1},             {"0:00", week, -1},        {"-5", week, -1},
        {"1.5h30m", week, -1},     {"30m1h", week, -1},         {"1x", week, -1},          {"h", week, -1},
        {"1::30", week, -1},       {"169h", week, -1},          {"nan", week, -1},         {"1e3", week, -1},
        // A silence keeps at most an hour of itself.
        {"2", hour, 2},            {"1m", hour, 60},            {"0:30", hour, 30},        {"1h", hour, 3600},
        {"60m", hour, 3600},       {"1:00:00", hour, 3600},     {"61m", hour, -1},         {"1:00:01", hour, -1},
        {"0.00001", hour, -1},
    };
    for (const auto& r : rows) {
        const std::optional<double> got = TakeDuration::Parse(QString::fromLatin1(r.text), r.most);
        if (r.seconds < 0) {
            EXPECT_FALSE(got.has_value()) << r.text << " up to " << r.most << " s: " << got.value_or(0);
        } else {
            ASSERT_TRUE(got.has_value()) << r.text << " up to " << r.most;
            EXPECT_DOUBLE_EQ(*got, r.seconds) << r.text;
        }
    }
    // Numbers from elsewhere (the session bus) by the same bounds.
    const struct {
        double seconds, most;
        bool length;
    } numbers[] = {
        {1.0 / 44100, week, true}, {0.0000227, week, true}, {week, week, true},  {hour, hour, true},
        {0, week, false},          {0.00001, week, false},  {0.99 / 44100, week, false},
        {week + 1, week, false},   {hour + 0.5, hour, false}, {-1, week, false}, {std::nan(""), week, false},
        {INFINITY, week, false},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(TakeDuration::IsLength(n.seconds, n.most), n.length) << n.seconds << " up to " << n.most;
    EXPECT_EQ(TakeDuration::Format(89.2), "1:30");
    EXPECT_EQ(TakeDuration::Format(5400), "1:30:00");
    EXPECT_EQ(TakeDuration::Format(0), "0:00");
}

// Each format, read by ffmpeg: its length, each channel's own tone, its title and its codec.
TEST(TakeFormats, EveryFormatKeepsItsLengthChannelsAndTitle)
{
    QTemporaryDir dir;
    const auto audio = StereoTones(44100 * 2);
    for (const TakeFormat format : TakeFormats::kAll) {
        const QString path = dir.filePath(QStringLiteral("Take \u00E9 %1.%2").arg(int(format)).arg(TakeFormats::Key(format)));
        auto writer = CreateTakeWriter(format);
        QString error;
        ASSERT_TRUE(writer->Open(path, 128, &error)) << error.toStdString();
        for (size_t at = 0; at < 44100 * 2; at += 4410)
            ASSERT_TRUE(writer->Write(audio.data() + at * 2, 4410, &error)) << error.toStdString();
        ASSERT_TRUE(writer->Finish(&error)) << error.toStdString();

        const DecodedAudio decoded = DecodeWithFfmpeg(path);
        const std::string name = TakeFormats::Name(format).toStdString();
        ASSERT_TRUE(decoded.ok) << name;
        EXPECT_EQ(decoded.codec, CodecOf(format)) << name;
        EXPECT_NEAR(decoded.Seconds(), 2.0, 0.01) << name;
        EXPECT_NEAR(decoded.headerSeconds, 2.0, 0.05) << name;
        EXPECT_EQ(decoded.title, QFileInfo(path).completeBaseName()) << name;
        EXPECT_TRUE(decoded.encoders.contains("skinrec " + ProgramVersion())) << name << decoded.encoders.join(", ").toStdString();
        for (const QString& encoder : decoded.encoders)
            EXPECT_FALSE(encoder.contains("libsndfile")) << name;
        EXPECT_GT(ToneLevel(decoded.left, decoded.rate, 440), 5 * ToneLevel(decoded.left, decoded.rate, 1000)) << name;
        EXPECT_GT(ToneLevel(decoded.right, decoded.rate, 1000), 5 * ToneLevel(decoded.right, decoded.rate, 440)) << name;
        EXPECT_TRUE(CTakeJournal::List().empty()) << name;
    }
}

// A writer finished before any sound reached it leaves no file (a header alone opens in no
// player) and no note, and says why; one frame of sound is a take.
TEST(TakeFormats, NoSoundIsNoFileAndOneFrameIsATake)
{
    QTemporaryDir dir;
    const auto audio = StereoTones(1);
    for (const TakeFormat format : TakeFormats::kAll) {
        const std::string name = TakeFormats::Name(format).toStdString();
        const QString empty = dir.filePath(QStringLiteral("empty.%1").arg(TakeFormats::Key(format)));
        auto writer = CreateTakeWriter(format);
        QString error;
        ASSERT_TRUE(writer->Open(empty, 128, &error)) << name;
        EXPECT_FALSE(writer->Finish(&error)) << name;
        EXPECT_EQ(error, "Nothing was recorded into " + empty) << name;
        EXPECT_FALSE(QFile::exists(empty)) << name;
        EXPECT_TRUE(CTakeJournal::List().empty()) << name;

        const QString one = dir.filePath(QStringLiteral("one.%1").arg(TakeFormats::Key(format)));
        writer = CreateTakeWriter(format);
        ASSERT_TRUE(writer->Open(one, 128, &error)) << name;
        ASSERT_TRUE(writer->Write(audio.data(), 1, &error)) << name;
        EXPECT_EQ(writer->FramesWritten(), 1) << name;
        ASSERT_TRUE(writer->Finish(&error)) << name << error.toStdString();
        EXPECT_TRUE(DecodeWithFfmpeg(one).ok) << name;
    }
}

// Where the take's note cannot be written, every format still records, and says that a crash
// would not be mended.
TEST(TakeFormats, ATakeWithoutItsNoteRecordsAndSaysItIsNotProtected)
{
    QTemporaryDir dir;
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    const QString notAFolder = dir.filePath("state");
    QFile(notAFolder).open(QIODevice::WriteOnly);
    qputenv("XDG_STATE_HOME", QFile::encodeName(notAFolder));
    const auto audio = StereoTones(44100);
    for (const TakeFormat format : TakeFormats::kAll) {
        const std::string name = TakeFormats::Name(format).toStdString();
        const QString path = dir.filePath(QStringLiteral("take.%1").arg(TakeFormats::Key(format)));
        auto writer = CreateTakeWriter(format);
        QString error;
        ASSERT_TRUE(writer->Open(path, 128, &error)) << name;
        EXPECT_EQ(writer->NoteError(), "This take is not protected against a crash: cannot write its note in "
                                           + notAFolder + "/skinrec (the folder cannot be made)")
            << name;
        ASSERT_TRUE(writer->Write(audio.data(), 44100, &error)) << name;
        ASSERT_TRUE(writer->Finish(&error)) << name;
        EXPECT_NEAR(DecodeWithFfmpeg(path).Seconds(), 1.0, 0.01) << name;
    }
    qputenv("XDG_STATE_HOME", state);
    // With its note written, nothing is said.
    auto writer = CreateTakeWriter(TakeFormat::Mp3);
    QString error;
    ASSERT_TRUE(writer->Open(dir.filePath("noted.mp3"), 128, &error));
    EXPECT_EQ(writer->NoteError(), "");
}

// Ogg takes put a page out at least every quarter second even of silence, so a kill loses
// little: the granule advances by no more than that from page to page.
TEST(TakeFormats, OggPagesComeAtLeastFourTimesASecond)
{
    QTemporaryDir dir;
    const std::vector<int16_t> silence(4410 * 2, 0);
    for (const TakeFormat format : {TakeFormat::Vorbis, TakeFormat::Opus}) {
        const std::string name = TakeFormats::Name(format).toStdString();
        const QString path = dir.filePath(QStringLiteral("silent.%1").arg(TakeFormats::Key(format)));
        auto writer = CreateTakeWriter(format);
        QString error;
        ASSERT_TRUE(writer->Open(path, 96, &error)) << name;
        for (int i = 0; i < 30; ++i)
            ASSERT_TRUE(writer->Write(silence.data(), 4410, &error)) << name;
        ASSERT_TRUE(writer->Finish(&error)) << name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray ogg = file.readAll();
        const auto byte = [&](qsizetype i) { return uint8_t(ogg[i]); };
        const double rate = format == TakeFormat::Opus ? 48000 : 44100;
        int64_t previous = 0, widest = 0;
        int pages = 0;
        for (qsizetype at = 0; at + 27 <= ogg.size() && ogg.mid(at, 4) == "OggS"; ++pages) {
            int64_t granule = 0;
            for (int i = 7; i >= 0; --i)
                granule = granule << 8 | byte(at + 6 + i);
            if (granule > 0) {
                widest = std::max(widest, granule - previous);
                previous = granule;
            }
            qsizetype size = 27 + byte(at + 26);
            for (int i = 0; i < byte(at + 26); ++i)
                size += byte(at + 27 + i);
            at += size;
        }
        EXPECT_GT(pages, 12) << name;
        EXPECT_LE(double(widest) / rate, 0.25 + 0.03) << name; // a page ends on a whole packet
        EXPECT_NEAR(double(previous) / rate, 3.0, 0.1) << name;
    }
}

// Killed before its first sound, a take is headers that no player opens: recovery removes it and
// says so, in every format.
TEST(TakeFormats, AKilledTakeOfNoSoundIsRemovedByRecovery)
{
    QDir(CTakeJournal::Folder()).removeRecursively();
    QTemporaryDir dir;
    for (const TakeFormat format : TakeFormats::kAll) {
        const std::string name = TakeFormats::Name(format).toStdString();
        const QString path = dir.filePath(QStringLiteral("headers.%1").arg(TakeFormats::Key(format)));
        {
            auto writer = CreateTakeWriter(format);
            QString error;
            ASSERT_TRUE(writer->Open(path, 128, &error)) << name;
        } // gone without Finish, as a kill leaves it
        ASSERT_TRUE(QFile::exists(path)) << name;
        const auto outcomes = CTakeRecovery::RecoverAll();
        ASSERT_EQ(outcomes.size(), 1u) << name;
        EXPECT_EQ(outcomes[0].kind, CTakeRecovery::Outcome::Kind::Skipped) << name;
        EXPECT_EQ(outcomes[0].message, "Nothing was recorded into " + path) << name;
        EXPECT_FALSE(QFile::exists(path)) << name;
        EXPECT_TRUE(CTakeJournal::List().empty()) << name;
    }
}

// Killed while writing: the next recovery gives each format a file that plays to within half a
// second of the kill, and WAV and FLAC a header stating its true length.
TEST(TakeFormats, AKilledTakeOfEveryFormatIsRecovered)
{
    QDir(CTakeJournal::Folder()).removeRecursively();
    QTemporaryDir dir;
    const auto audio = StereoTones(4410);
    constexpr double kSeconds = 1.5;
    for (const TakeFormat format : {TakeFormat::Opus, TakeFormat::Flac, TakeFormat::Vorbis, TakeFormat::Wav}) {
        const QString path = dir.filePath(QStringLiteral("killed.%1").arg(TakeFormats::Key(format)));
        const std::string name = TakeFormats::Name(format).toStdString();
        // A process of its own writes the take at the pace of sound and is killed: nothing of it
        // finishes the file.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto writer = CreateTakeWriter(format);
            QString error;
            if (!writer->Open(path, 96, &error))
                ::_exit(1);
            for (int i = 0; i < int(kSeconds * 10); ++i) {
                writer->Write(audio.data(), 4410, &error);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            ::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << name;
        const auto outcomes = CTakeRecovery::RecoverAll();
        ASSERT_EQ(outcomes.size(), 1u) << name;
        EXPECT_EQ(outcomes[0].kind, CTakeRecovery::Outcome::Kind::Recovered) << name << outcomes[0].message.toStdString();
        EXPECT_TRUE(CTakeJournal::List().empty()) << name;
        const DecodedAudio decoded = DecodeWithFfmpeg(path);
        ASSERT_TRUE(decoded.ok) << name;
        std::printf("%s: a kill lost %.3f s\n", name.c_str(), kSeconds - decoded.Seconds());
        EXPECT_GE(decoded.Seconds(), kSeconds - 0.5) << name;
        EXPECT_LE(decoded.Seconds(), kSeconds + 0.05) << name;
        EXPECT_NEAR(outcomes[0].seconds, decoded.Seconds(), 0.1) << name;
        if (format == TakeFormat::Wav || format == TakeFormat::Flac) {
            EXPECT_NEAR(decoded.headerSeconds, decoded.Seconds(), 0.01) << name;
        }
        EXPECT_GT(ToneLevel(decoded.left, decoded.rate, 440), 0.1) << name;
    }
}

// A take left unfinished with 4 KiB of it damaged 30 % of the way in: recovery keeps every
// whole frame after the damage (a player skips what is damaged), cuts nothing that is whole, and
// says the length that plays.
TEST(TakeFormats, RecoveryKeepsWhatFollowsDamageInTheMiddle)
{
    QDir(CTakeJournal::Folder()).removeRecursively();
    QTemporaryDir dir;
    constexpr size_t kSeconds = 10;
    const auto audio = StereoTones(44100 * kSeconds);
    for (const TakeFormat format : TakeFormats::kAll) {
        const std::string name = TakeFormats::Name(format).toStdString();
        const QString path = dir.filePath(QStringLiteral("damaged.%1").arg(TakeFormats::Key(format)));
        {
            auto writer = CreateTakeWriter(format);
            QString error;
            ASSERT_TRUE(writer->Open(path, 128, &error)) << name;
            for (size_t at = 0; at < audio.size() / 2; at += 4410)
                ASSERT_TRUE(writer->Write(audio.data() + at * 2, 4410, &error)) << name;
        } // gone without Finish: its note stays, as after a kill
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << name;
        const qint64 size = file.size();
        ASSERT_TRUE(file.seek(size * 3 / 10));
        ASSERT_EQ(file.write(QByteArray(4096, '\0')), 4096);
        file.close();

        const auto outcomes = CTakeRecovery::RecoverAll();
        ASSERT_EQ(outcomes.size(), 1u) << name;
        EXPECT_EQ(outcomes[0].kind, CTakeRecovery::Outcome::Kind::Recovered) << name << outcomes[0].message.toStdString();
        EXPECT_GE(QFileInfo(path).size(), size - 8192) << name;
        const DecodedAudio decoded = DecodeWithFfmpeg(path);
        ASSERT_TRUE(decoded.ok) << name;
        std::printf("%s: %.3f s of %zu s decode after the damage; recovery says %.3f s\n", name.c_str(),
                    decoded.Seconds(), kSeconds, outcomes[0].seconds);
        // What the damaged bytes held, and the frame or page torn on either side of them. The
        // room kept in the header for chapters holds no sound.
        const qint64 room = format == TakeFormat::Flac || format == TakeFormat::Wav ? 0 : qint64(CChapterWriter::kRoomBytes);
        const double damaged = 4096.0 / double(size - room) * kSeconds;
        EXPECT_GE(decoded.Seconds(), kSeconds - damaged - 0.8) << name;
        EXPECT_NEAR(outcomes[0].seconds, decoded.Seconds(), 0.3) << name;
        // The last second is there, tone and all.
        const size_t second = size_t(decoded.rate);
        ASSERT_GT(decoded.left.size(), second) << name;
        EXPECT_GT(ToneLevel(decoded.left, decoded.rate, 440, decoded.left.size() - second, second), 0.1) << name;
    }
    EXPECT_TRUE(CTakeJournal::List().empty());
}

// A WAV take past 4 GiB (6 h 45 min) keeps every sample, finished or killed and mended: it
// becomes RF64 in place, still plain PCM, and its end plays. The hours of sound are a sparse
// file's silence, with a tone at its end.
TEST(TakeFormats, AWavTakePastFourGibBecomesRf64AndKeepsItsEnd)
{
    for (const bool killed : {true, false}) {
        const char* name = killed ? "killed" : "finished";
        QDir(CTakeJournal::Folder()).removeRecursively();
        QTemporaryDir dir;
        const QString path = dir.filePath("long.wav");
        const auto tone = StereoTones(44100);
        auto writer = CreateTakeWriter(TakeFormat::Wav);
        QString error;
        ASSERT_TRUE(writer->Open(path, 128, &error));
        ASSERT_TRUE(writer->Write(tone.data(), 44100, &error));
        if (killed)
            writer.reset(); // gone without Finish: its note stays
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const qint64 dataStart = file.read(4096).indexOf("data") + 8;
        ASSERT_GT(dataStart, 8);
        // 4.5 GiB of whole frames, and after a kill half a frame torn off.
        const qint64 kTail = 44100 * 4, kSound = (qint64(9) << 29), kSize = dataStart + kSound;
        ASSERT_TRUE(file.resize(kSize - kTail));
        ASSERT_TRUE(file.seek(kSize - kTail));
        ASSERT_EQ(file.write(reinterpret_cast<const char*>(tone.data()), kTail), kTail);
        if (killed) {
            ASSERT_EQ(file.write("\1\2", 2), 2);
        }
        file.close();

        const double seconds = double(kSound) / (44100 * 4);
        if (killed) {
            const auto outcomes = CTakeRecovery::RecoverAll();
            ASSERT_EQ(outcomes.size(), 1u);
            EXPECT_EQ(outcomes[0].kind, CTakeRecovery::Outcome::Kind::Recovered) << outcomes[0].message.toStdString();
            EXPECT_NEAR(outcomes[0].seconds, seconds, 0.01);
        } else {
            ASSERT_TRUE(writer->Finish(&error)) << error.toStdString();
        }
        EXPECT_EQ(QFileInfo(path).size(), kSize) << name; // only the torn half frame goes
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(dataStart);
        file.close();
        EXPECT_EQ(header.left(4), "RF64") << name;
        EXPECT_EQ(header.mid(12, 4), "ds64") << name;
        const qsizetype fmt = header.indexOf("fmt ");
        ASSERT_GT(fmt, 0) << name;
        EXPECT_EQ(header.mid(fmt + 8, 2).toHex(), "0100") << name << ": not plain PCM";
        QProcess probe;
        probe.start("ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path});
        ASSERT_TRUE(probe.waitForFinished(30000));
        EXPECT_NEAR(probe.readAllStandardOutput().trimmed().toDouble(), seconds, 0.01) << name;
        QProcess end;
        end.start("ffmpeg", {"-v", "error", "-sseof", "-1", "-i", path, "-f", "f32le", "-ac", "2", "-"});
        ASSERT_TRUE(end.waitForFinished(30000));
        const QByteArray pcm = end.readAllStandardOutput();
        std::vector<float> left(size_t(pcm.size()) / 8);
        for (size_t i = 0; i < left.size(); ++i)
            std::memcpy(&left[i], pcm.constData() + i * 8, 4);
        EXPECT_NEAR(double(left.size()) / 44100, 1.0, 0.05) << name;
        EXPECT_GT(ToneLevel(left, 44100, 440), 0.1) << name;
        EXPECT_TRUE(CTakeJournal::List().empty()) << name;
    }
}

// A disk that fills up mid-take: every format's file is finished with what fitted, plays, and
// (WAV, FLAC) states in its header the length it holds.
TEST(TakeFormats, AFullDiskFinishesTheFileInEveryFormat)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a small file system of the test's own needs root to mount";
    const auto audio = StereoTones(4410);
    for (const TakeFormat format : {TakeFormat::Opus, TakeFormat::Flac, TakeFormat::Vorbis, TakeFormat::Wav}) {
        const std::string name = TakeFormats::Name(format).toStdString();
        QTemporaryDir mount;
        ASSERT_EQ(QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=160k", "tmpfs", mount.path()}), 0);
        const QString path = mount.filePath(QStringLiteral("full.%1").arg(TakeFormats::Key(format)));
        auto writer = CreateTakeWriter(format);
        QString error;
        ASSERT_TRUE(writer->Open(path, 320, &error)) << name << error.toStdString();
        bool failed = false;
        for (int i = 0; i < 6000 && !failed; ++i) // at most ten minutes of sound
            failed = !writer->Write(audio.data(), 4410, &error);
        EXPECT_TRUE(failed) << name;
        EXPECT_TRUE(writer->DiskFull()) << name;
        EXPECT_TRUE(error.contains("No space left on device")) << name << error.toStdString();
        writer->Finish(&error);
        const DecodedAudio decoded = DecodeWithFfmpeg(path);
        QProcess::execute("umount", {mount.path()});
        ASSERT_TRUE(decoded.ok) << name;
        EXPECT_GT(decoded.Seconds(), 0.5) << name;
        if (format == TakeFormat::Wav || format == TakeFormat::Flac) {
            EXPECT_NEAR(decoded.headerSeconds, decoded.Seconds(), 0.01) << name;
        }
    }
}

} // namespace
