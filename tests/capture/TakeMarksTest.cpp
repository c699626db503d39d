/*
 * Checks that marks made during a take come back as chapters of the finished file, in FLAC, Opus
 * and Ogg. Three of the tests drive the recorder in process through the fixture, setting device,
 * format and path before the start; the last runs the command-line tool and feeds its standard
 * input. The file is read only after the stop or the tool's exit, when ffprobe lists its chapters.
 * Where a test holds the marks it made, their frames, at 44100 a second, are what the chapter
 * times are measured against.
 */
#include "PulseCaptureFixture.h"
#include "capture/takes/CChapterWriter.h"
#include "capture/takes/CTakeJournal.h"
#include "capture/takes/TakeFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>

namespace {

// One chapter as ffprobe reports it, its start in seconds from the beginning of the file.
struct Probed {
    double start = 0;
    QString title;
};

// Returns the chapters in ffprobe's order. If ffprobe fails or prints no JSON the list is empty,
// so callers assert its size before they index it.
std::vector<Probed> Chapters(const QString& path)
{
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-show_chapters", "-of", "json", path});
    probe.waitForFinished(30000);
    std::vector<Probed> out;
    for (const QJsonValue& v : QJsonDocument::fromJson(probe.readAllStandardOutput()).object().value("chapters").toArray())
        out.push_back({v.toObject().value("start_time").toString().toDouble(),
                       v.toObject().value("tags").toObject().value("title").toString()});
    return out;
}

// A mark counts the take's own time: a pause and a skipped silence are not in it. Outside a
// take a mark is refused and says why.
TEST_F(PulseCaptureTest, MarksCountTheTakesOwnTimeLine)
{
    QString why;
    EXPECT_FALSE(m_control->Mark("Too early", &why));
    EXPECT_EQ(why, CTakeMarks::NotRecordingMessage());

    const QString path = File("lesson.flac");
    m_capture.SetSpeakerMixing(0);
    m_capture.SetAudioDevice(0);
    m_capture.SetInputPin(0);
    m_capture.SetOutputFormat(TakeFormats::OutputFormatValue(TakeFormat::Flac));
    m_capture.SetOutputFile(path);
    ASSERT_EQ(m_capture.Start(), 1);
    QTest::qWait(1200);
    QStringList said;
    QObject::connect(m_control, &CPulseCaptureControl::marked, [&](const QString& m) { said << m; });
    const auto first = m_control->Mark("Question 3", &why);
    ASSERT_TRUE(first) << why.toStdString();
    m_capture.Pause();
    QTest::qWait(1500);
    const auto paused = m_control->Mark(QString(), &why); // a paused take is still a take
    ASSERT_TRUE(paused);
    m_capture.Start();
    QTest::qWait(1000);
    // A mark that cannot be noted for recovery is made all the same, and the take says it is
    // not protected.
    const auto notes = CTakeJournal::List();
    ASSERT_EQ(notes.size(), 1u);
    // The marks lie beside the journal's note under the same base name. The path is copied because
    // replace changes the string in place and the list is const.
    const QString marks = QString(notes[0].note).replace(QLatin1String(".json"), QLatin1String(".marks"));
    ASSERT_TRUE(QFile::remove(marks));
    // A directory under the file's own name cannot be opened for writing, so noting the next mark
    // has to fail.
    ASSERT_TRUE(QDir().mkdir(marks));
    QStringList unprotected;
    QObject::connect(m_control, &CPulseCaptureControl::unprotected, [&](const QString& m) { unprotected << m; });
    const auto second = m_control->Mark(QString(), &why);
    ASSERT_TRUE(second);
    // Connected only after the first two marks, this list holds just what the third one set off.
    ASSERT_EQ(unprotected.size(), 1);
    EXPECT_TRUE(unprotected[0].contains(CTakeJournal::Folder())) << unprotected[0].toStdString();
    QDir().rmdir(marks);
    QTest::qWait(500);
    m_capture.Stop();
    EXPECT_FALSE(m_control->Mark("Too late", &why));
    // The refused mark after the stop was made with this connection in place, so a count of three
    // also shows that a refusal announces nothing.
    EXPECT_EQ(said.size(), 3);
    EXPECT_EQ(said.value(0), CTakeMarks::MarkedMessage(first->frame));

    // About a second in, the pause not counted: the second mark a second after the first.
    EXPECT_NEAR(double(first->frame) / 44100, 1.2, 0.5);
    // The 1.5 s wait lies between the pause and this mark, yet both marks fall on nearly the same
    // frame.
    EXPECT_NEAR(double(paused->frame - first->frame) / 44100, 0, 0.3);
    // Had the pause been counted, this would be about 2.5 s and well outside the tolerance.
    EXPECT_NEAR(double(second->frame - first->frame) / 44100, 1.0, 0.4);
    const auto chapters = Chapters(path);
    ASSERT_EQ(chapters.size(), 3u);
    const std::vector<TakeMark> made{*first, *paused, *second};
    // Half a millisecond plus one frame, about 0.52 ms, is the room a chapter time needs when it
    // is rounded to whole milliseconds.
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_NEAR(chapters[i].start, double(made[i].frame) / 44100, 0.0005 + 1.0 / 44100) << i;
    EXPECT_EQ(chapters[0].title, "Question 3");
    // An unnamed mark is numbered by its place among all marks, so the named first one counts and
    // this is 2, not 1.
    EXPECT_EQ(chapters[1].title, "Mark 2");
    EXPECT_EQ(chapters[2].title, "Mark 3");
}

TEST_F(PulseCaptureTest, AMarkInASkippedSilenceLiesWhereTheTakeGoesOn)
{
    m_server.AddSource("quiet", "Quiet Room");
    const QString wav = File("quiet.wav");
    // Eight seconds outlast the waits below, which take at most 0.3 + 4 + 2.5 = 6.8 s, so the
    // silence is still being played when the mark is made.
    ASSERT_TRUE(PulseServer::WriteWav(wav, std::vector<int16_t>(44100 * 8, 0)));
    QProcess player;
    player.start("paplay", {"--latency-msec=100", "-d", "quiet-feed", wav});
    QTest::qWait(300);
    const auto inputs = m_control->AudioDevices();
    const auto quiet = std::find_if(inputs.begin(), inputs.end(), [](const auto& d) { return d.name == "quiet"; });
    ASSERT_NE(quiet, inputs.end());
    m_control->SetSkipSilence(0.5);
    m_control->SetAutoMarks(true);
    m_capture.SetSpeakerMixing(0);
    // The device is chosen by its position in the list, hence the distance from the beginning; the
    // check above keeps an unfound end position from being used.
    m_capture.SetAudioDevice(int16_t(quiet - inputs.begin()));
    m_capture.SetInputPin(0);
    m_capture.SetOutputFormat(TakeFormats::OutputFormatValue(TakeFormat::Opus));
    const QString path = File("quiet.opus");
    m_capture.SetOutputFile(path);
    ASSERT_EQ(m_capture.Start(), 1);
    ASSERT_TRUE(WaitUntil([&] { return m_control->IsWaitingForSound(); }, 4000));
    QTest::qWait(2500);
    QString why;
    const auto mark = m_control->Mark("In the quiet", &why);
    ASSERT_TRUE(mark);
    m_capture.Stop();
    player.kill();
    player.waitForFinished();
    // Three seconds of wall time in, half a second of take.
    EXPECT_NEAR(double(mark->frame) / 44100, 0.5, 0.15);
    const auto chapters = Chapters(path);
    // Automatic marks are on, but a silence still running at the stop adds none: the only chapter
    // is the one made by hand.
    ASSERT_EQ(chapters.size(), 1u);
    EXPECT_NEAR(chapters[0].start, double(mark->frame) / 44100, 0.0005 + 1.0 / 44100);
    EXPECT_EQ(chapters[0].title, "In the quiet");
}

// Asked to, the recorder marks where it skipped a silence, with how long it was.
TEST_F(PulseCaptureTest, TheRecorderMarksASkippedSilenceItself)
{
    m_server.AddSource("quiet", "Quiet Room");
    std::vector<int16_t> sound(44100 * 7, 0);
    // A 440 Hz tone for the first second, zeros from second 1 up to 5, then the tone again to
    // second 7.
    for (size_t i = 0; i < sound.size(); ++i)
        if (i < 44100 || i >= 44100 * 5)
            sound[i] = int16_t(10000 * std::sin(2 * M_PI * 440 * double(i) / 44100));
    const QString wav = File("pause.wav");
    ASSERT_TRUE(PulseServer::WriteWav(wav, sound));
    const auto inputs = m_control->AudioDevices();
    const auto quiet = std::find_if(inputs.begin(), inputs.end(), [](const auto& d) { return d.name == "quiet"; });
    ASSERT_NE(quiet, inputs.end());
    m_control->SetSkipSilence(0.5);
    m_control->SetAutoMarks(true);
    m_capture.SetSpeakerMixing(0);
    m_capture.SetAudioDevice(int16_t(quiet - inputs.begin()));
    m_capture.SetInputPin(0);
    m_capture.SetOutputFormat(TakeFormats::OutputFormatValue(TakeFormat::Vorbis));
    const QString path = File("pause.ogg");
    m_capture.SetOutputFile(path);
    ASSERT_EQ(m_capture.Start(), 1);
    QProcess player;
    player.start("paplay", {"--latency-msec=100", "-d", "quiet-feed", wav});
    ASSERT_TRUE(WaitUntil([&] { return m_control->IsWaitingForSound(); }, 6000));
    // The sound has to return before the stop, because the mark tells the length of a silence that
    // has ended.
    ASSERT_TRUE(WaitUntil([&] { return !m_control->IsWaitingForSound(); }, 8000));
    QTest::qWait(1500);
    m_capture.Stop();
    player.waitForFinished();
    const auto chapters = Chapters(path);
    ASSERT_EQ(chapters.size(), 1u);
    // Skipping begins once 0.5 s of the 4 s silence has passed, which leaves about 3.5 s; the
    // pattern takes 2 to 4 for slack in timing.
    EXPECT_TRUE(QRegularExpression("^Silence skipped \\(0:0[234]\\)$").match(chapters[0].title).hasMatch())
        << chapters[0].title.toStdString();
    ASSERT_EQ(m_control->Marks().Count(), 1u);
    EXPECT_EQ(m_control->Marks().List()[0].name, chapters[0].title);
}

// Lines on the command-line recorder's standard input mark the take; --labels writes them
// beside it for Audacity.
TEST_F(PulseCaptureTest, LinesOnTheToolsInputMarkTheTake)
{
    const QString path = File("meeting.ogg");
    QProcess tool;
    tool.start(SKINREC_CAPTURE_TOOL, {"-o", path, "-t", "4", "--no-mix", "--labels"});
    ASSERT_TRUE(tool.waitForStarted());
    // Bytes in the file show that the take is running, so the lines that follow cannot come too
    // early to be marks.
    ASSERT_TRUE(WaitUntil([&] { return QFileInfo(path).size() > 0; }, 5000));
    QTest::qWait(1000);
    tool.write("Question 3\n");
    QTest::qWait(1000);
    // The leading newline is an empty line and makes an unnamed mark. The rest has no newline yet
    // and must be held until its end arrives in a later write.
    tool.write("\nhalf a line ");
    QTest::qWait(300);
    tool.write("and its end\n");
    QTest::qWait(300);
    // A megabyte on one line is one mark, named by its start.
    tool.write("Long " + QByteArray(1 << 20, 'z') + "\n");
    ASSERT_TRUE(tool.waitForFinished(15000));
    const QString err = QString::fromUtf8(tool.readAllStandardError());
    EXPECT_EQ(tool.exitCode(), 0) << err.toStdString();
    // One message for each mark: the named line, the empty one, the joined one and the long one.
    EXPECT_EQ(err.count("Marked 0:0"), 4) << err.toStdString();
    const auto chapters = Chapters(path);
    ASSERT_EQ(chapters.size(), 4u) << err.toStdString();
    EXPECT_EQ(chapters[0].title, "Question 3");
    EXPECT_EQ(chapters[1].title, "Mark 2");
    EXPECT_EQ(chapters[2].title, "half a line and its end");
    EXPECT_GT(chapters[0].start, 0.3);
    EXPECT_NEAR(chapters[1].start - chapters[0].start, 1.0, 0.4);
    EXPECT_NEAR(chapters[2].start - chapters[1].start, 0.3, 0.3);
    // "Long " takes five characters of the greatest length, and the z's fill what is left.
    EXPECT_EQ(chapters[3].title, "Long " + QString(CTakeMarks::kMaxNameLength - 5, QLatin1Char('z')));
    QFile labels(File("meeting.txt"));
    ASSERT_TRUE(labels.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = labels.readAll().split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith("\tQuestion 3")) << lines[0].toStdString();
    // Label columns are separated by tabs: start, end, then name, with both times in seconds.
    EXPECT_NEAR(lines[0].split('\t')[0].toDouble(), chapters[0].start, 0.001);
    EXPECT_NEAR(lines[3].split('\t')[1].toDouble(), 4.0, 0.05); // the last ends with the take
}

} // namespace
