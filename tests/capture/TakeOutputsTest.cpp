// Where a take goes besides a file of its own: a pipe on standard output, a FIFO, a device, and
// a file that is there already. Each format read back from a pipe's copy by real readers
// (ffprobe, ffmpeg, sox, Python's wave), readers that go away, and files that are kept.
#include "FfmpegDecode.h"
#include "PulseCaptureFixture.h"
#include "TestTones.h"
#include "capture/takes/TakeFormat.h"
#include "capture/views/CStatusView.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

struct ShellRun {
    bool finished = false;
    int code = -1;      // the recorder's own exit code
    QString said;       // what it said on stderr
};

// Where a take goes: a pipe on standard output, a FIFO that its reader reads, or (to compare) a file.
enum class Output { Pipe, Fifo, File };

const char* NameOf(Output output)
{
    return output == Output::Pipe ? "pipe" : output == Output::Fifo ? "FIFO" : "file";
}

std::string Named(TakeFormat format, Output output)
{
    return TakeFormats::Key(format).toStdString() + " into a " + NameOf(output);
}

class TakeOutputsTest : public PulseCaptureTest {
protected:
    // Runs the recorder with args into a pipe or a FIFO that reader (a shell command reading
    // standard input) reads, or into the file that reader names; given up after timeoutMs.
    ShellRun RecordInto(Output output, const QString& args, const QString& reader, int timeoutMs)
    {
        const QString err = File("said.txt"), code = File("code.txt"), fifo = File("take.fifo");
        QFile::remove(err);
        QFile::remove(code);
        QFile::remove(fifo);
        const QString tool = QStringLiteral("'%1'").arg(QStringLiteral(SKINREC_CAPTURE_TOOL));
        const QString script =
            output == Output::Pipe
                ? QStringLiteral("{ %1 -o /dev/stdout %2 2>'%3'; echo $? >'%4'; } | %5").arg(tool, args, err, code, reader)
            : output == Output::Fifo
                ? QStringLiteral("mkfifo '%6' && { %5 <'%6' & %1 -o '%6' %2 2>'%3'; echo $? >'%4'; wait; }")
                      .arg(tool, args, err, code, reader, fifo)
                : QStringLiteral("%1 -o '%5' %2 2>'%3'; echo $? >'%4'").arg(tool, args, err, code, reader);
        // In a session of its own, so that what it started goes with it if it hangs.
        QProcess shell;
        shell.start("setsid", {"bash", "-c", script});
        ShellRun run;
        run.finished = shell.waitForFinished(timeoutMs);
        if (!run.finished) {
            ::kill(-pid_t(shell.processId()), SIGKILL);
            shell.waitForFinished();
        }
        QFile said(err), exit(code);
        if (said.open(QIODevice::ReadOnly))
            run.said = QString::fromUtf8(said.readAll());
        if (exit.open(QIODevice::ReadOnly))
            run.code = exit.readAll().trimmed().toInt();
        return run;
    }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

uint32_t LE32(const QByteArray& bytes, qsizetype at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | uint8_t(bytes[at + i]);
    return v;
}

// A reader that takes a little and goes: the recorder ends at once and says why, in every
// format, whether the reader was on the other end of a pipe or of a FIFO.
TEST_F(TakeOutputsTest, AReaderThatGoesAwayEndsTheTakeAtOnce)
{
    for (const Output output : {Output::Pipe, Output::Fifo})
        for (const TakeFormat format : TakeFormats::kAll) {
            const std::string name = Named(format, output);
            // The take is to last a minute: ending soon after the reader is the recorder's doing.
            const ShellRun run = RecordInto(output, "-f " + TakeFormats::Key(format) + " -t 60 --no-mix",
                                            "head -c 20000 >/dev/null", 20000);
            ASSERT_TRUE(run.finished) << name << ": still running 20 s after its reader went" << run.said.toStdString();
            EXPECT_EQ(run.code, 1) << name;
            EXPECT_TRUE(run.said.contains("skinrec-capture: The output closed: nothing reads it any more\n"))
                << name << run.said.toStdString();
            EXPECT_FALSE(run.said.contains("stopped delivering audio")) << name;
        }
}

// What a pipe carries, its copy read back by ffprobe and decoded by ffmpeg to the time asked,
// in every format and both kinds of pipe, as a file is. WAV in a pipe is one plain RIFF header
// whose sizes say "to the end" and then exactly the sound; a WAV file is plain PCM with room for
// RF64 ahead of the sound; sox and Python's wave read both.
TEST_F(TakeOutputsTest, EveryFormatReadsBackFromAPipesCopy)
{
    const char* const codecs[] = {"mp3", "opus", "flac", "vorbis", "pcm_s16le"};
    for (const Output output : {Output::Pipe, Output::Fifo, Output::File})
        for (const TakeFormat format : TakeFormats::kAll) {
            const std::string name = Named(format, output);
            const QString copy = File(qPrintable("copy." + TakeFormats::Key(format)));
            QFile::remove(copy);
            const bool piped = output != Output::File;
            const ShellRun run = RecordInto(output, "-f " + TakeFormats::Key(format) + " -t 2 --no-mix",
                                            piped ? QStringLiteral("cat >'%1'").arg(copy) : copy, 20000);
            ASSERT_TRUE(run.finished) << name;
            EXPECT_EQ(run.code, 0) << name << run.said.toStdString();
            const DecodedAudio take = DecodeWithFfmpeg(copy);
            ASSERT_TRUE(take.ok) << name << ": ffprobe cannot read it";
            EXPECT_EQ(take.codec, codecs[int(format)]) << name;
            // MP3 in a pipe has no length frame to tell the decoder of the encoder's padding.
            EXPECT_GE(take.Seconds(), 2.0 - 0.01) << name;
            EXPECT_LE(take.Seconds(), 2.0 + (format == TakeFormat::Mp3 && piped ? 0.1 : 0.01)) << name;
            EXPECT_GT(ToneLevel(take.left, take.rate, 440, take.left.size() / 2), 0.1) << name;
            // Titled by its file's name; a take into a pipe, which has none, as a new take is named.
            QProcess probe;
            probe.start("ffprobe", {"-v", "error", "-show_entries", "format_tags=title:stream_tags=title", "-of",
                                    "default=nw=1:nk=1", copy});
            ASSERT_TRUE(probe.waitForFinished(10000)) << name;
            const QString title = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
            if (output == Output::Pipe)
                EXPECT_TRUE(QRegularExpression("^Recording \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d$").match(title).hasMatch())
                    << name << ": " << title.toStdString();
            else
                EXPECT_EQ(title, output == Output::Fifo ? "take" : "copy") << name;
            if (format != TakeFormat::Wav)
                continue;

            const QByteArray bytes = Read(copy);
            ASSERT_GT(bytes.size(), 12) << name;
            EXPECT_EQ(bytes.left(4), "RIFF") << name;
            EXPECT_EQ(LE32(bytes, 4), piped ? 0xFFFFFFFFu : uint32_t(bytes.size() - 8)) << name;
            EXPECT_EQ(bytes.mid(8, 4), "WAVE") << name;
            QStringList chunks;
            qsizetype at = 12;
            for (; at + 8 <= bytes.size(); at += 8 + qsizetype(LE32(bytes, at + 4) + (LE32(bytes, at + 4) & 1))) {
                chunks << QString::fromLatin1(bytes.mid(at, 4));
                if (bytes.mid(at, 4) == "fmt ") {
                    EXPECT_EQ(LE32(bytes, at + 4), 16u) << name;
                    EXPECT_EQ(uint8_t(bytes[at + 8]) | uint8_t(bytes[at + 9]) << 8, 1) << name << ": not plain PCM";
                }
                if (bytes.mid(at, 4) == "data") {
                    EXPECT_EQ(LE32(bytes, at + 4), piped ? 0xFFFFFFFFu : 2 * 44100 * 4) << name;
                    break;
                }
            }
            EXPECT_EQ(chunks.join(' '), piped ? "fmt  LIST data" : "JUNK fmt  LIST data") << name;
            // After the header, the sound and nothing else: two seconds of frames exactly.
            EXPECT_EQ(bytes.size() - (at + 8), 2 * 44100 * 4) << name;

            QProcess sox;
            sox.start("sox", {copy, "-n", "stat"});
            ASSERT_TRUE(sox.waitForFinished(20000));
            const QString stat = QString::fromUtf8(sox.readAllStandardError());
            EXPECT_EQ(sox.exitCode(), 0) << name << stat.toStdString();
            EXPECT_TRUE(QRegularExpression("Length \\(seconds\\): +2\\.000000\\n").match(stat).hasMatch())
                << name << stat.toStdString();

            QProcess python;
            // A pipe's header cannot know the number of frames: they are counted as read.
            python.start("/usr/bin/python3",
                         {"-c", "import sys, wave\nw = wave.open(sys.argv[1])\n"
                                "print(w.getnchannels(), w.getsampwidth(), w.getframerate(), len(w.readframes(10**9)) // 4,"
                                " w.getnframes() if sys.argv[2] == 'file' else 88200)",
                          copy, NameOf(output)});
            ASSERT_TRUE(python.waitForFinished(20000));
            EXPECT_EQ(python.readAllStandardOutput().trimmed(), "2 2 44100 88200 88200")
                << name << python.readAllStandardError().toStdString();
        }
}

// A file that is there is kept unless the user says --overwrite; what is no file to keep (a
// pipe, a FIFO, a device, the empty file a shell made for standard output) needs no say.
TEST_F(TakeOutputsTest, AnExistingFileIsReplacedOnlyWithOverwrite)
{
    const QString file = File("there.mp3");
    const QString tool = QStringLiteral("'%1'").arg(QStringLiteral(SKINREC_CAPTURE_TOOL));
    struct Case {
        const char* what;
        QString script;     // %1: the recorder and what it is given every time
        int code;
        QString says;
        bool kept;          // the file holds what it held before; else a take of a second
    };
    const Case cases[] = {
        {"a file", QStringLiteral("%1 -o '%2'").arg("%1", file), 2, file + " exists; use --overwrite to replace it\n", true},
        {"a file, named as given", QStringLiteral("cd '%2' && %1 -o there.mp3").arg("%1", m_dir.path()), 2,
         "there.mp3 exists; use --overwrite to replace it\n", true},
        {"a file, with --overwrite", QStringLiteral("%1 -o '%2' --overwrite").arg("%1", file), 0, QString(), false},
        {"standard output appending to a file", QStringLiteral("%1 -o /dev/stdout >>'%2'").arg("%1", file), 2,
         "/dev/stdout exists; use --overwrite to replace it\n", true},
        {"standard output into a file the shell made", QStringLiteral("%1 -o /dev/stdout >'%2'").arg("%1", file), 0,
         QString(), false},
        {"standard output into a pipe", QStringLiteral("%1 -o /dev/stdout | cat >'%2'").arg("%1", file), 0, QString(), false},
        {"a FIFO",
         QStringLiteral("mkfifo '%2.fifo' && { cat '%2.fifo' >'%2' & %1 -o '%2.fifo'; code=$?; wait; exit $code; }").arg("%1", file),
         0, QString(), false},
        {"a device", QStringLiteral("%1 -o /dev/null").arg("%1"), 0, QString(), true},
    };
    for (const Case& c : cases) {
        QFile::remove(file + ".fifo");
        QFile there(file);
        ASSERT_TRUE(there.open(QIODevice::WriteOnly | QIODevice::Truncate));
        there.write("a take of the user's own\n");
        there.close();
        QProcess shell;
        shell.start("bash", {"-c", "set -o pipefail; " + c.script.arg(tool + " -t 1 --no-mix -f mp3")});
        ASSERT_TRUE(shell.waitForFinished(20000)) << c.what;
        const QString said = QString::fromUtf8(shell.readAllStandardError());
        EXPECT_EQ(shell.exitCode(), c.code) << c.what << said.toStdString();
        if (!c.says.isEmpty()) {
            EXPECT_TRUE(said.endsWith("skinrec-capture: " + c.says)) << c.what << said.toStdString();
        }
        if (c.kept) {
            EXPECT_EQ(Read(file), "a take of the user's own\n") << c.what;
        } else {
            const DecodedAudio take = DecodeWithFfmpeg(file);
            EXPECT_TRUE(take.ok && take.Seconds() > 0.9) << c.what;
        }
    }
}

// --overwrite never reaches a file that another take records: that take goes on, whole.
TEST_F(TakeOutputsTest, OverwriteLeavesAFileThatIsBeingRecorded)
{
    const QString path = File("running.wav");
    QProcess first;
    first.start(SKINREC_CAPTURE_TOOL, {"-o", path, "--no-mix"});
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(WaitUntil([&] { return QFileInfo(path).size() > 100000; }, 10000));
    const auto [code, err] = RunTool({"-o", path, "--overwrite", "-t", "1"});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(err.contains("is being recorded now")) << err.toStdString();
    QTest::qWait(500);
    ::kill(pid_t(first.processId()), SIGINT);
    ASSERT_TRUE(first.waitForFinished(5000));
    EXPECT_EQ(first.exitCode(), 0);
    const DecodedAudio take = DecodeWithFfmpeg(path);
    ASSERT_TRUE(take.ok);
    EXPECT_NEAR(take.headerSeconds, take.Seconds(), 0.01);
    EXPECT_GT(take.Seconds(), 0.8);
}

// The window's take, through the control it hosts: a reader that goes away ends it at once and
// says so, also while the take is paused; one that stops reading holds nothing up once the take
// is stopped.
TEST_F(TakeOutputsTest, TheWindowsTakeEndsWhenItsOutputCloses)
{
    const QString fifo = File("window.fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess reader;
    reader.start("head", {"-c", "20000", fifo});
    ASSERT_TRUE(reader.waitForStarted());
    QSignalSpy faulted(m_control, &CPulseCaptureControl::faulted);
    m_capture.SetOutputFormat(TakeFormats::OutputFormatValue(TakeFormat::Wav));
    m_capture.SetSpeakerMixing(0);
    m_capture.SetOutputFile(fifo);
    m_capture.Start();
    ASSERT_TRUE(faulted.wait(5000)) << m_control->LastError().toStdString();
    EXPECT_EQ(faulted.first().first().toString(), "The output closed: nothing reads it any more");
    EXPECT_TRUE(m_control->LastError().startsWith("The output closed: nothing reads it any more."))
        << m_control->LastError().toStdString();
    EXPECT_EQ(m_control->StatusView()->GetState(), CStatusView::State::Stopped);
    reader.waitForFinished();

    // A paused take writes nothing: its reader's going is seen all the same.
    QProcess paused;
    paused.setStandardOutputFile(QProcess::nullDevice());
    paused.start("cat", {fifo});
    ASSERT_TRUE(paused.waitForStarted());
    m_capture.SetOutputFile(fifo);
    m_capture.Start();
    QTest::qWait(1000);
    m_capture.Pause();
    ASSERT_EQ(m_control->StatusView()->GetState(), CStatusView::State::Paused);
    QTest::qWait(500);
    paused.kill();
    paused.waitForFinished();
    ASSERT_TRUE(faulted.wait(5000)) << m_control->LastError().toStdString();
    EXPECT_EQ(faulted.last().first().toString(), "The output closed: nothing reads it any more");
    EXPECT_EQ(m_control->StatusView()->GetState(), CStatusView::State::Stopped);

    // A reader that stays and never reads: the window goes on answering, and a stop ends the take.
    const int stalled = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(stalled, 0);
    m_capture.SetOutputFile(fifo);
    m_capture.Start();
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(100);
    QTest::qWait(2000); // the pipe's room is full within half a second
    EXPECT_GE(ticks, 5);
    EXPECT_EQ(m_control->StatusView()->GetState(), CStatusView::State::Recording);
    QElapsedTimer stopping;
    stopping.start();
    m_capture.Stop();
    std::printf("stopped with a stalled reader in %lld ms\n", stopping.elapsed());
    EXPECT_EQ(m_control->StatusView()->GetState(), CStatusView::State::Stopped);
    EXPECT_TRUE(m_control->LastError().contains("nothing reads it any more")) << m_control->LastError().toStdString();
    ::close(stalled);
}

} // namespace
