#include "FfmpegDecode.h"
#include "Mp3Decode.h"
#include "TestTones.h"
#include "capture/takes/CChapterPieces.h"
#include "capture/takes/CChapterWriter.h"
#include "capture/takes/CTakeJournal.h"
#include "capture/takes/CTakeRecovery.h"
#include "capture/takes/ITakeWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

struct Chapter {
    double start = 0, end = 0;
    QString title;
};

std::vector<Chapter> ProbeChapters(const QString& path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_chapters"),
                                            QStringLiteral("-of"), QStringLiteral("json"), path});
    probe.waitForFinished(30000);
    std::vector<Chapter> chapters;
    const QJsonArray list = QJsonDocument::fromJson(probe.readAllStandardOutput()).object().value(QStringLiteral("chapters")).toArray();
    for (const QJsonValue& v : list) {
        const QJsonObject c = v.toObject();
        chapters.push_back({c.value(QStringLiteral("start_time")).toString().toDouble(),
                            c.value(QStringLiteral("end_time")).toString().toDouble(),
                            c.value(QStringLiteral("tags")).toObject().value(QStringLiteral("title")).toString()});
    }
    return chapters;
}

// Whether a player's decoder reads the whole file without a complaint.
bool PlaysCleanly(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    return p.readAllStandardError().trimmed().isEmpty() || program != QLatin1String("ffmpeg");
}

std::vector<TakeMark> WavCues(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    std::vector<TakeMark> cues = CChapterWriter::ReadWavCues(fd);
    ::close(fd);
    return cues;
}

// Frames of the take that each mark was made at, and its name ("" for the recorder's own).
std::vector<TakeMark> MarksAt(size_t count, int64_t frames)
{
    std::vector<TakeMark> marks;
    for (size_t i = 0; i < count; ++i)
        marks.push_back({int64_t(i) * (frames - 1000) / int64_t(count) + 777, i % 3 == 1 ? QString() : QStringLiteral("Frage %1 — über").arg(i)});
    return marks;
}

void ExpectChapters(const QString& path, TakeFormat format, const std::vector<TakeMark>& marks, int64_t frames)
{
    const std::string name = TakeFormats::Name(format).toStdString() + " with " + std::to_string(marks.size()) + " marks";
    const auto title = [&](size_t i) { return marks[i].name.isEmpty() ? QStringLiteral("Mark %1").arg(i + 1) : marks[i].name; };
    // The times go in as ms: half of one and a frame either way.
    const double slack = 0.0005 + 1.0 / 44100;
    if (format == TakeFormat::Wav) {
        const std::vector<TakeMark> cues = WavCues(path);
        ASSERT_EQ(cues.size(), marks.size()) << name;
        for (size_t i = 0; i < marks.size(); ++i) {
            EXPECT_NEAR(double(cues[i].frame), double(marks[i].frame), 1.0) << name << " #" << i;
            EXPECT_EQ(cues[i].name, title(i)) << name << " #" << i;
        }
    } else {
        const std::vector<Chapter> chapters = ProbeChapters(path);
        ASSERT_EQ(chapters.size(), marks.size()) << name;
        for (size_t i = 0; i < marks.size(); ++i) {
            EXPECT_NEAR(chapters[i].start, double(marks[i].frame) / 44100, slack) << name << " #" << i;
            const double end = i + 1 < marks.size() ? double(marks[i + 1].frame) / 44100 : double(frames) / 44100;
            EXPECT_NEAR(chapters[i].end, end, format == TakeFormat::Mp3 ? slack : 0.05) << name << " #" << i;
            EXPECT_EQ(chapters[i].title, title(i)) << name << " #" << i;
        }
    }
    // Every player still opens the whole take, as long as it was.
    const DecodedAudio decoded = DecodeWithFfmpeg(path);
    ASSERT_TRUE(decoded.ok) << name;
    EXPECT_NEAR(decoded.Seconds(), double(frames) / 44100, 0.06) << name;
    EXPECT_EQ(decoded.title, QFileInfo(path).completeBaseName()) << name;
    EXPECT_TRUE(PlaysCleanly(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                                        QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")})) << name;
    if (format == TakeFormat::Mp3) {
        // mpg123 finds the LAME tag after the grown ID3 tag, with the title still in it.
        const DecodedMp3 mp3 = DecodeMp3(path);
        ASSERT_TRUE(mp3.ok) << name;
        EXPECT_TRUE(mp3.hasLameTag) << name;
        EXPECT_NEAR(double(mp3.left.size()) / double(mp3.rate), double(frames) / 44100, 0.06) << name;
    }
    if (format != TakeFormat::Mp3 && format != TakeFormat::Opus) {
        EXPECT_TRUE(PlaysCleanly(QStringLiteral("sox"), {path, QStringLiteral("-n"), QStringLiteral("stat")})) << name;
    }
    if (format == TakeFormat::Wav) {
        EXPECT_TRUE(PlaysCleanly(QStringLiteral("python3"), {QStringLiteral("-c"),
            QStringLiteral("import sys, wave; w = wave.open(sys.argv[1]); assert w.getnframes() == %1; w.readframes(w.getnframes())").arg(frames), path}))
            << name;
    }
}

} // namespace

// Each format's chapters read back where the marks were made, with their names: a few marks fit
// the room the header keeps, 300 do not and the file is copied with a larger header.
TEST(TakeChapters, EveryFormatKeepsItsMarksAsChapters)
{
    QTemporaryDir dir;
    constexpr int64_t kFrames = 44100 * 3 + 123;
    const auto audio = StereoTones(size_t(kFrames));
    for (const TakeFormat format : TakeFormats::kAll)
        for (const size_t count : {size_t(3), size_t(300)}) {
            const QString path = dir.filePath(QStringLiteral("Marked %1.%2").arg(count).arg(TakeFormats::Key(format)));
            auto writer = CreateTakeWriter(format);
            QString error;
            ASSERT_TRUE(writer->Open(path, 128, &error)) << error.toStdString();
            const std::vector<TakeMark> marks = MarksAt(count, kFrames);
            size_t next = 0;
            for (int64_t at = 0; at < kFrames; at += 4410) {
                const int64_t n = std::min<int64_t>(4410, kFrames - at);
                for (; next < marks.size() && marks[next].frame < at + n; ++next)
                    ASSERT_TRUE(writer->AddMark(marks[next].frame, marks[next].name));
                ASSERT_TRUE(writer->Write(audio.data() + at * 2, size_t(n), &error)) << error.toStdString();
            }
            ASSERT_TRUE(writer->Finish(&error)) << error.toStdString();
            EXPECT_TRUE(writer->ChaptersError().isEmpty()) << writer->ChaptersError().toStdString();
            ExpectChapters(path, format, marks, kFrames);
            EXPECT_TRUE(CTakeJournal::List().empty());
            EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral(".*.*")}, QDir::Files | QDir::Hidden).isEmpty())
                << "a copy was left beside the take";
        }
}

// A name as a script may write it reads back in every format as the user sees it: a NUL or
// another control character as a space (a NUL cut ID3 and WAV names short), a long name cut
// between characters (half an emoji read as "?").
TEST(TakeChapters, AMarksNameReadsBackAsWrittenWhateverItHolds)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString x199(CTakeMarks::kMaxNameLength - 1, QLatin1Char('x'));
    const struct {
        QString given, kept;
    } names[] = {
        {QString::fromUtf8("a\0b\x01" "c\x7F" "d", 7), QStringLiteral("a b c d")},
        {QStringLiteral("line\nbreak\r\n\ttab"), QStringLiteral("line break tab")},
        {x199 + emoji + QStringLiteral("tail"), x199},
        {QString(CTakeMarks::kMaxNameLength - 2, QLatin1Char('y')) + emoji + QStringLiteral("tail"),
         QString(CTakeMarks::kMaxNameLength - 2, QLatin1Char('y')) + emoji},
    };
    QTemporaryDir dir;
    constexpr int64_t kFrames = 44100 * 2;
    const auto audio = StereoTones(size_t(kFrames));
    for (const TakeFormat format : TakeFormats::kAll) {
        const QString path = dir.filePath(QStringLiteral("Names.%1").arg(TakeFormats::Key(format)));
        auto writer = CreateTakeWriter(format);
        QString error;
        ASSERT_TRUE(writer->Open(path, 128, &error)) << error.toStdString();
        std::vector<TakeMark> expected;
        for (size_t i = 0; i < std::size(names); ++i) {
            const int64_t frame = int64_t(i + 1) * 11025;
            const auto kept = writer->AddMark(frame, names[i].given);
            ASSERT_TRUE(kept);
            EXPECT_EQ(kept->name, names[i].kept) << "#" << i;
            expected.push_back({frame, names[i].kept});
        }
        ASSERT_TRUE(writer->Write(audio.data(), size_t(kFrames), &error)) << error.toStdString();
        ASSERT_TRUE(writer->Finish(&error)) << error.toStdString();
        ExpectChapters(path, format, expected, kFrames);
    }
}

// Marks go into the take's note as they are made: a killed take's recovery writes them into the
// mended file, one made in what the kill lost at its end.
TEST(TakeChapters, AKilledTakeKeepsItsMarksThroughRecovery)
{
    QDir(CTakeJournal::Folder()).removeRecursively();
    QTemporaryDir dir;
    const auto audio = StereoTones(4410);
    for (const TakeFormat format : TakeFormats::kAll) {
        const QString path = dir.filePath(QStringLiteral("killed.%1").arg(TakeFormats::Key(format)));
        const std::string name = TakeFormats::Name(format).toStdString();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto writer = CreateTakeWriter(format);
            QString error;
            if (!writer->Open(path, 96, &error))
                ::_exit(1);
            for (int i = 0; i < 15; ++i) {
                if (i == 3 || i == 9)
                    writer->AddMark(writer->FramesWritten(), i == 3 ? QStringLiteral("Question 3") : QString());
                writer->Write(audio.data(), 4410, &error);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            writer->AddMark(writer->FramesWritten(), QStringLiteral("Just before the kill"));
            ::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << name;
        const auto outcomes = CTakeRecovery::RecoverAll();
        ASSERT_EQ(outcomes.size(), 1u) << name;
        EXPECT_EQ(outcomes[0].kind, CTakeRecovery::Outcome::Kind::Recovered) << name << outcomes[0].message.toStdString();
        const int64_t frames = std::llround(outcomes[0].seconds * 44100);
        ExpectChapters(path, format,
                       {{3 * 4410, QStringLiteral("Question 3")}, {9 * 4410, QString()},
                        {std::min<int64_t>(15 * 4410, frames), QStringLiteral("Just before the kill")}},
                       frames);
    }
}

// Marks in the thousands, with the longest names, each cost what the first did and all of them
// stay in the take's note for recovery; a line a kill or a full disk cut short is passed over, and
// a mark noted after it is kept.
TEST(TakeChapters, ThousandsOfMarksAreNotedForRecoveryEachAtTheSameCost)
{
    QDir(CTakeJournal::Folder()).removeRecursively();
    QTemporaryDir dir;
    const auto audio = StereoTones(4410);
    auto writer = CreateTakeWriter(TakeFormat::Wav);
    QString error;
    ASSERT_TRUE(writer->Open(dir.filePath(QStringLiteral("many.wav")), 0, &error)) << error.toStdString();
    ASSERT_TRUE(writer->Write(audio.data(), 4410, &error));
    // Enough that the take's marks written out whole would outgrow what a note may be.
    constexpr int kMarks = 40000;
    const QString longName(CTakeMarks::kMaxNameLength, QChar(0x00e9));
    for (int i = 0; i < kMarks; ++i)
        ASSERT_TRUE(writer->AddMark(i, i == 7 ? QStringLiteral("Question \"7\"") : longName));
    const auto entries = CTakeJournal::List();
    ASSERT_EQ(entries.size(), 1u);
    QFile marks(QString(entries[0].note).replace(QLatin1String(".json"), QLatin1String(".marks")));
    ASSERT_TRUE(marks.open(QIODevice::Append));
    marks.write("{\"frame\":99999999,\"na");
    marks.close();
    const auto listed = CTakeJournal::List();
    ASSERT_EQ(listed.size(), 1u);
    ASSERT_EQ(listed[0].marks.Count(), size_t(kMarks));
    EXPECT_EQ(listed[0].marks.List()[7].name, QStringLiteral("Question \"7\""));
    EXPECT_EQ(listed[0].marks.List()[kMarks - 1].frame, kMarks - 1);
    EXPECT_EQ(listed[0].marks.List()[kMarks - 1].name, longName);
    ASSERT_TRUE(writer->AddMark(kMarks, QStringLiteral("After a full disk")));
    const auto after = CTakeJournal::List();
    ASSERT_EQ(after.size(), 1u);
    ASSERT_EQ(after[0].marks.Count(), size_t(kMarks + 1));
    EXPECT_EQ(after[0].marks.List()[kMarks].name, QStringLiteral("After a full disk"));
    ASSERT_TRUE(writer->Finish(&error)) << error.toStdString();
    EXPECT_TRUE(CTakeJournal::List().empty());
    EXPECT_TRUE(QDir(CTakeJournal::Folder()).entryList(QDir::Files).isEmpty());
}

// A file that only looks like a take of its format gets no chapters and stays as it was.
TEST(TakeChapters, AFileThatIsNoTakeIsLeftAsItWas)
{
    const struct {
        const char* format;
        QByteArray bytes;
    } cases[] = {
        {"wav", QByteArray(8, '\0') + QByteArray("WAVEdata\4\0\0\0abcd", 16)},      // no RIFF
        {"wav", QByteArray("RIFF\xff\xff\xff\xffWAVEJUNK\xff\xff\xff\x7f", 20)}, // no sound data
        // sound data that says it is empty, then sound no chunk holds: chunks added after it
        // would never be found
        {"wav", QByteArray("RIFF\x24\0\0\0WAVEdata\0\0\0\0", 16) + QByteArray(1000, '\x11')},
        {"mp3", QByteArray("ID3\x03\x00\x00\x7f\x7f\x7f\x7f", 10) + QByteArray(100, 'x')}, // a tag longer than the file
        {"mp3", QByteArray("ID3\x02\x00\x00\x00\x00\x00\x10", 10) + QByteArray(16, '\0')}, // ID3v2.2
        {"flac", QByteArray("fLaC\x04\xff\xff\xff", 8) + QByteArray(20, 'c')},    // a block past the end
        {"opus", QByteArray("OggS\0\2", 6) + QByteArray(21, '\0')},                // a page with no segments
        {"ogg", QByteArray("OggS", 4) + QByteArray(60, '\xff')},                     // no page at all
    };
    QTemporaryDir dir;
    CTakeMarks marks;
    marks.Add(100, QStringLiteral("Question 3"));
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("not.") + QLatin1String(c.format));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        file.write(c.bytes);
        file.flush();
        QString error;
        EXPECT_FALSE(CChapterWriter::PutIn(QLatin1String(c.format), file.handle(), path, marks, 44100, &error))
            << c.format << " " << c.bytes.toHex().toStdString();
        EXPECT_TRUE(error.contains(path)) << c.format << ": " << error.toStdString();
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.bytes) << c.format;
        file.close();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), std::size(cases) - 0u - 3u)
        << "a copy was left beside a file"; // the paths of the WAV and MP3 cases are used more than once
}

TEST(TakeChapters, AudacityLabelsSayStartEndAndName)
{
    CTakeMarks marks;
    marks.Add(44100 * 2 + 1, QStringLiteral("Question\t3"));
    marks.Add(22050, QString());
    EXPECT_EQ(marks.List()[0].name, QStringLiteral("Mark 2")); // numbered as made, placed in time
    EXPECT_EQ(CChapterPieces::AudacityLabels(marks, 44100 * 5),
              QByteArray("0.500000\t2.000023\tMark 2\n2.000023\t5.000000\tQuestion 3\n"));
    QTemporaryDir dir;
    const QString take = dir.filePath(QStringLiteral("Lesson.mp3"));
    QString error;
    ASSERT_TRUE(CChapterWriter::WriteLabels(take, marks, 44100 * 5, &error)) << error.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Lesson.txt"))));
    // A file of that name is never replaced.
    EXPECT_FALSE(CChapterWriter::WriteLabels(take, marks, 44100 * 5, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Lesson.txt"))) << error.toStdString();
    EXPECT_EQ(CTakeMarks::Timestamp(44100 * 3723 + 44100 / 2), QStringLiteral("01:02:03.500"));
    EXPECT_EQ(CTakeMarks::MarkedMessage(44100 * 754), QStringLiteral("Marked 12:34"));
}
