// Records from the command line through the same capture control the recorder hosts.
#include "capture/CDispatchException.h"
#include "capture/takes/CMp3Writer.h"
#include "capture/CPulseCaptureControl.h"
#include "capture/sound/CApplicationMatch.h"
#include "capture/sound/CStopSignals.h"
#include "capture/takes/CTakeFile.h"
#include "capture/takes/CTakeRecovery.h"
#include "capture/takes/TakeDuration.h"
#include "capture/takes/TakeFormat.h"
#include "capture/takes/TakeTags.h"
#include "capture/CVelorin.h"
#include "capture/CaptureControlFactory.h"
#include "platform/About.h"
#include "platform/CTranslations.h"
#include "platform/TakeFiles.h"
#include "platform/HelpText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <fcntl.h>
#include <sys/stat.h>
#include <cerrno>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The context of this program's own texts.
struct CaptureTool {
    Q_DECLARE_TR_FUNCTIONS(CaptureTool)
};

// An entry of one of the three lists: the server's name and what the desktop calls it.
struct Named {
    QString name, description;
};

// The lists with the server's names where the capture control is ours; by description otherwise.
std::vector<Named> Listed(int16_t count, const std::function<QString(int16_t)>& description)
{
    std::vector<Named> out;
    for (int16_t i = 0; i < count; ++i)
        out.push_back({QString(), description(i)});
    return out;
}

template <class List> std::vector<Named> NamesOf(const List& list)
{
    std::vector<Named> out;
    for (const auto& entry : list)
        out.push_back({entry.name, entry.description});
    return out;
}

std::vector<Named> Speakers(CVelorin& capture, CPulseCaptureControl* pulse)
{
    return pulse ? NamesOf(pulse->Speakers())
                 : Listed(capture.GetSpeakerCount(), [&](int16_t i) { return capture.GetSpeakerName(i); });
}

std::vector<Named> Devices(CVelorin& capture, CPulseCaptureControl* pulse)
{
    return pulse ? NamesOf(pulse->AudioDevices())
                 : Listed(capture.GetAudioDeviceCount(), [&](int16_t i) { return capture.GetAudioDeviceName(i); });
}

std::vector<Named> Ports(CVelorin& capture, CPulseCaptureControl* pulse, int device)
{
    return pulse ? NamesOf(pulse->InputPins(device))
                 : Listed(capture.GetInputPinCount(), [&](int16_t i) { return capture.GetInputPinName(i); });
}

QString Line(int index, const Named& entry)
{
    return entry.name.isEmpty() || entry.name == entry.description
               ? QStringLiteral("%1: %2").arg(index).arg(entry.description)
               : QStringLiteral("%1: %2 (%3)").arg(index).arg(entry.description, entry.name);
}

void PrintList(CVelorin& capture, CPulseCaptureControl* pulse)
{
    const auto print = [](const char* title, const std::vector<Named>& entries) {
        std::printf("%s:\n", title);
        for (size_t i = 0; i < entries.size(); ++i)
            std::printf("  %s\n", qPrintable(Line(int(i), entries[i])));
    };
    print("Speakers", Speakers(capture, pulse));
    print("Audio devices", Devices(capture, pulse));
    print("Input ports", Ports(capture, pulse, -1));
    if (!pulse)
        return;
    std::printf("Applications playing:\n");
    for (const CPulseConnection::Player& p : pulse->Applications())
        std::printf("  %s\n", qPrintable(CApplicationMatch::Describe(p)));
}

// Which entry a word of the command line means: an index that --list prints (−1: what the
// desktop uses now), the server's name, or a part of the description in any case. None, with
// why, when it means none or several.
std::optional<int> Pick(const QString& word, const QString& what, const std::vector<Named>& entries, QString* why)
{
    bool isIndex = false;
    const int index = word.toInt(&isIndex);
    if (isIndex && index >= -1 && index < int(entries.size()))
        return index;
    std::vector<int> named, described;
    for (int i = 0; i < int(entries.size()); ++i) {
        if (entries[size_t(i)].name == word)
            named.push_back(i);
        if (!word.isEmpty() && entries[size_t(i)].description.contains(word, Qt::CaseInsensitive))
            described.push_back(i);
    }
    if (named.size() == 1)
        return named.front();
    if (!isIndex && described.size() == 1)
        return described.front();
    // Several: those are the candidates; none: all are.
    const bool several = !isIndex && described.size() > 1;
    QStringList lines;
    for (int i = 0; i < int(entries.size()); ++i)
        if (!several || std::find(described.begin(), described.end(), i) != described.end())
            lines << QStringLiteral("  ") + Line(i, entries[size_t(i)]);
    *why = (several ? CaptureTool::tr("%1 '%2' matches more than one: give more of the name:\n").arg(what, word)
                    : CaptureTool::tr("%1 '%2' is not in the list: give -1 to %3, a name or a part of one:\n")
                          .arg(what, word)
                          .arg(int(entries.size()) - 1))
           + lines.join(u'\n');
    return std::nullopt;
}

// Whether a take into the path would replace a file: one that is there, and not being recorded
// (that is refused anyway, and said so). A pipe, a FIFO, a terminal or another device is no file
// to keep, nor an empty file that the shell made for a descriptor (> FILE).
bool WouldReplace(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return (st.st_size > 0 || !TakeTags::NamesDescriptor(path)) && !CTakeFile::IsBeingRecorded(path);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // no window is shown
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("skinrec-capture"));
    CTranslations translations;
    translations.Install();

    QCommandLineParser parser;
    // One paragraph a line: the help wraps them to the terminal.
    const QString description = CaptureTool::tr(
        "Records a sound input, mixed with what a speaker plays, to an MP3, Opus, FLAC, Ogg Vorbis or WAV file.\n"
        "Devices and ports are named by the index, the name or a part of the description that --list prints; "
        "-1 (the default) means what the desktop uses now.\n"
        "Recording ends after --time of audio, or on Ctrl+C (SIGINT), SIGTERM or SIGHUP; the file is then "
        "finished. The output may be a pipe (-o /dev/stdout): it then gets no length header.\n"
        "Exit codes: 0 recorded (or listed); 1 the sound server, a device or the file failed (the file keeps "
        "what was recorded); 2 the command line is wrong (an unknown option, an index out of range).")
        + u'\n'
        + CaptureTool::tr("Each line that comes on standard input while recording marks that moment of the take, with the "
                          "line as the mark's name (an empty line: \"Mark N\"); a script that started the recorder "
                          "with its input on a descriptor of its own writes, for example, echo Question 3 >&3. "
                          "The marks go into the file as chapters when it is finished (and after a crash, with --recover).");
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, CaptureTool::tr("Print this help."));
    const QCommandLineOption list(QStringLiteral("list"),
                                  CaptureTool::tr("Print the speakers, audio devices and input ports, with their indices and names."));
    // The values' names (FILE, DEVICE…) are the user's language's, as are the texts that use them.
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    CaptureTool::tr("The file to write (default: \"Recording DATE TIME.EXT\" here)."),
                                    CaptureTool::tr("FILE"));
    const QCommandLineOption overwrite(
        QStringLiteral("overwrite"),
        CaptureTool::tr("Replace the output file if it exists (never one that another take is recording)."));
    const QCommandLineOption device({QStringLiteral("d"), QStringLiteral("device")},
                                    CaptureTool::tr("The audio device: its index, its name or a part of its description, as --list prints them."),
                                    CaptureTool::tr("DEVICE"), QStringLiteral("-1"));
    const QCommandLineOption pin({QStringLiteral("p"), QStringLiteral("pin")},
                                 CaptureTool::tr("The audio device's input port, the same way."), CaptureTool::tr("PORT"),
                                 QStringLiteral("-1"));
    const QCommandLineOption speaker({QStringLiteral("s"), QStringLiteral("speaker")},
                                     CaptureTool::tr("The speaker whose sound is mixed in, the same way. When it goes away during a "
                                                     "take, the desktop's default speaker stands in until it is back."),
                                     CaptureTool::tr("SPEAKER"), QStringLiteral("-1"));
    const QCommandLineOption noMix(QStringLiteral("no-mix"), CaptureTool::tr("Record the input alone, without the speaker."));
    const QCommandLineOption application(
        {QStringLiteral("a"), QStringLiteral("app")},
        CaptureTool::tr("Instead of everything the speaker plays, mix in only what one application plays: a part of "
                        "its name or program, as --list prints them, in any case; a name that fits several "
                        "applications is refused, unless it is one's whole name. Its streams are followed as they "
                        "come and go; while it plays nothing (or has not started yet), its part is silent."),
        CaptureTool::tr("NAME"));
    const QCommandLineOption splitChannels(
        QStringLiteral("split-channels"),
        CaptureTool::tr("Put the input on the left channel and the speaker on the right, each mixed down to mono, "
                        "instead of mixing them (for transcription and editing)."));
    const QCommandLineOption cancelEcho(
        QStringLiteral("cancel-echo"),
        CaptureTool::tr("Remove the speaker's echo from the input (a microphone that hears the speaker), with the "
                        "speaker's own sound as the reference; the speaker is read for it also with --no-mix. The "
                        "input is then recorded in mono. While the speaker plays nothing, the input is kept as it is."));
    const QCommandLineOption denoise(QStringLiteral("denoise"),
                                     CaptureTool::tr("Reduce the input's steady background noise (fans, hum, hiss)."));
    const QCommandLineOption format({QStringLiteral("f"), QStringLiteral("format")},
                                    CaptureTool::tr("mp3, opus, flac, ogg (Vorbis) or wav (default: the output file's extension, else mp3)."),
                                    CaptureTool::tr("FORMAT"));
    const QCommandLineOption bitrate({QStringLiteral("b"), QStringLiteral("bitrate")},
                                     CaptureTool::tr("Bitrate in kbit/s (default 128): for MP3 one of 8 to 320; Opus makes 12 to 512, Vorbis 64 to 500 (nearer ones are moved in); FLAC and WAV ignore it."),
                                     CaptureTool::tr("KBPS"), QStringLiteral("128"));
    const QCommandLineOption time({QStringLiteral("t"), QStringLiteral("time")},
                                  CaptureTool::tr("How long to record, up to a week: 90, 90s, 1m30s, 1h, 1:30 or 1:30:00; every "
                                                  "part after the first is below 60, so 1m90s and 1:90 are refused "
                                                  "(default: until stopped)."),
                                  CaptureTool::tr("DURATION"));
    const QCommandLineOption skipSilence(
        QStringLiteral("skip-silence"),
        CaptureTool::tr("Keep at most %1 (default 2 s; the forms of --time, up to an hour) of a silence "
                       "(input and speaker below -50 dBFS), then write nothing until sound comes back, and begin "
                       "again with the half second before it. --time counts what is written.")
            .arg(CaptureTool::tr("DURATION")),
        QStringLiteral("[=%1]").arg(CaptureTool::tr("DURATION")));
    const QCommandLineOption labels(QStringLiteral("labels"),
                                    CaptureTool::tr("Also write the take's marks beside it as an Audacity label file, FILE.txt."));
    const QCommandLineOption autoMarks(QStringLiteral("auto-marks"),
                                       CaptureTool::tr("Mark the take where something happened: the input lost and back, the "
                                                       "speaker gone, a silence skipped."));
    const QCommandLineOption version(QStringLiteral("version"), CaptureTool::tr("Print the version and the licence."));
    const QCommandLineOption recover(QStringLiteral("recover"),
                                     CaptureTool::tr("Finish every take of this user that a crash or a kill left unfinished, print \"Recovered FILE (m:ss)\" for each, and exit."));
    const QList<QCommandLineOption> options{help,   list,    output,      overwrite,     device,        pin,
                                            speaker, application, noMix,  splitChannels, cancelEcho, denoise, format,
                                            bitrate, time,        skipSilence, labels,     autoMarks,  version, recover};
    parser.addOptions(options);
    const auto wrong = [](const QString& why) {
        std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(why));
        return 2;
    };
    // --skip-silence's DURATION is optional, and then only given as --skip-silence=DURATION.
    QStringList arguments = app.arguments();
    for (QString& a : arguments)
        if (a == QLatin1String("--skip-silence"))
            a += QStringLiteral("=2");
    if (!parser.parse(arguments))
        return wrong(CaptureTool::tr("%1 (see --help)").arg(parser.errorText()));
    if (parser.isSet(help)) {
        std::fputs(qPrintable(HelpText::Compose(CaptureTool::tr("Usage: skinrec-capture [options]"), description,
                                                options, HelpText::TerminalWidth())),
                   stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::fputs(qPrintable(AboutText(QStringLiteral("skinrec-capture"))), stdout);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return wrong(CaptureTool::tr("unexpected argument '%1' (see --help)").arg(parser.positionalArguments().first()));
    if (parser.isSet(application) && (parser.isSet(noMix) || parser.value(application).trimmed().isEmpty()))
        return wrong(parser.isSet(noMix) ? CaptureTool::tr("--app and --no-mix exclude each other")
                                         : CaptureTool::tr("--app takes a part of an application's name"));
    if (parser.isSet(recover)) {
        int code = 0;
        for (const CTakeRecovery::Outcome& outcome : CTakeRecovery::RecoverAll()) {
            if (outcome.kind == CTakeRecovery::Outcome::Kind::Recovered) {
                std::printf("%s\n", qPrintable(outcome.message));
                continue;
            }
            std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(outcome.message));
            if (outcome.kind == CTakeRecovery::Outcome::Kind::Failed)
                code = 1;
        }
        return code;
    }
    // A take never replaces a file unless the user says so.
    if (parser.isSet(output) && !parser.isSet(overwrite) && WouldReplace(QFileInfo(parser.value(output)).absoluteFilePath()))
        return wrong(CaptureTool::tr("%1 exists; use --overwrite to replace it").arg(parser.value(output)));
    // The format: as asked, else the output's extension, else MP3.
    std::optional<TakeFormat> takeFormat = TakeFormat::Mp3;
    if (parser.isSet(format)) {
        takeFormat = TakeFormats::FromKey(parser.value(format));
        if (!takeFormat)
            return wrong(CaptureTool::tr("--format takes mp3, opus, flac, ogg or wav, not '%1'").arg(parser.value(format)));
    } else if (parser.isSet(output)) {
        takeFormat = TakeFormats::FromPath(parser.value(output)).value_or(TakeFormat::Mp3);
    }
    bool bitrateOk = false;
    const int kbps = parser.value(bitrate).toInt(&bitrateOk);
    if (*takeFormat == TakeFormat::Mp3 && (!bitrateOk || !CMp3Writer::IsSupportedBitrate(kbps)))
        return wrong(CaptureTool::tr("--bitrate takes an MP3 bitrate from 8 to 320 kbit/s, not '%1'").arg(parser.value(bitrate)));
    if (!bitrateOk || kbps <= 0)
        return wrong(CaptureTool::tr("--bitrate takes kbit/s above 0, not '%1'").arg(parser.value(bitrate)));
    const std::optional<double> duration = parser.isSet(time) ? TakeDuration::Parse(parser.value(time)) : 0.0;
    if (!duration)
        return wrong(CaptureTool::tr("--time takes a length above 0 and up to a week (90, 90s, 1m30s, 1h, 1:30 or "
                                    "1:30:00), not '%1'")
                         .arg(parser.value(time)));
    const double seconds = *duration;
    const std::optional<double> hold =
        parser.isSet(skipSilence) ? TakeDuration::Parse(parser.value(skipSilence), TakeDuration::kMaxSilenceSeconds) : 0.0;
    if (!hold)
        return wrong(CaptureTool::tr("--skip-silence takes seconds above 0 and up to an hour, not '%1'")
                         .arg(parser.value(skipSilence)));
    const double silenceHold = *hold;

    // Ctrl+C, SIGTERM and a closed terminal (SIGHUP) all end the take with its file finished; a
    // signal that comes while the take starts is acted on once the event loop runs.
    CStopSignals stopSignals;

    CVelorin capture;
    auto control = CreateCaptureControl(DefaultCaptureClassId());
    auto* pulse = dynamic_cast<CPulseCaptureControl*>(control.get());
    if (pulse) {
        pulse->SetShowMessages(false);
        // Said as it happens, from the start of the take on.
        QObject::connect(pulse, &CPulseCaptureControl::lowSpace, &app, [](const QString& message) {
            std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(message));
        });
        QObject::connect(pulse, &CPulseCaptureControl::unprotected, &app, [](const QString& message) {
            std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(message));
        });
        QObject::connect(pulse, &CPulseCaptureControl::speakersChanged, &app, [](const QString& message) {
            std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(message));
        });
        // Nobody may find out from the file's size that the input was silent.
        QObject::connect(pulse, &CPulseCaptureControl::silenceChanged, &app, [](bool silent, const QString& device) {
            if (silent)
                std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(CaptureTool::tr("no sound from %1 for 5 s").arg(device)));
        });
    }
    capture.SetControl(std::move(control), DefaultCaptureClassId());

    try {
        QString why;
        if (pulse && !pulse->ServerReachable(&why)) {
            std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(why));
            return 1;
        }
        if (parser.isSet(list)) {
            PrintList(capture, pulse);
            return 0;
        }
        // Without -o the take gets the window's default name, in the current folder.
        const QString file = parser.isSet(output)
                                 ? QFileInfo(parser.value(output)).absoluteFilePath()
                                 : QDir::current().filePath(TakeFiles::SuggestName(QDir::currentPath(), TakeFormats::Key(*takeFormat)));
        if (!parser.isSet(output))
            std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(CaptureTool::tr("recording to %1").arg(file)));
        // An index is one that --list prints, or -1 for what the desktop uses now.
        // By index, by the server's name, or by a part of the description.
        const auto pick = [&](const QCommandLineOption& option, const QString& what, const std::vector<Named>& entries,
                              int16_t* value) {
            QString why;
            const std::optional<int> i = Pick(parser.value(option), what, entries, &why);
            if (!i)
                std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(why));
            *value = int16_t(i.value_or(-1));
            return i.has_value();
        };
        int16_t nSpeaker = -1, nDevice = -1, nPin = -1;
        if (!pick(speaker, CaptureTool::tr("speaker"), Speakers(capture, pulse), &nSpeaker)
            || !pick(device, CaptureTool::tr("audio device"), Devices(capture, pulse), &nDevice)
            || !pick(pin, CaptureTool::tr("input port"), Ports(capture, pulse, nDevice), &nPin))
            return 2;
        // An application is named as a device is: a name that fits several is refused.
        if (pulse && parser.isSet(application)) {
            const auto named = pulse->ApplicationsNamed(parser.value(application));
            if (named.size() > 1) {
                std::fprintf(stderr, "skinrec-capture: %s\n",
                             qPrintable(CApplicationMatch::Several(parser.value(application), named)));
                return 2;
            }
        }
        if (pulse) {
            pulse->SetTimeLimit(seconds);
            pulse->SetSkipSilence(silenceHold);
            pulse->SetSplitChannels(parser.isSet(splitChannels));
            pulse->SetEchoRemoval(parser.isSet(cancelEcho), parser.isSet(denoise));
            pulse->SetSpeakerApp(parser.value(application));
            pulse->SetWriteLabels(parser.isSet(labels));
            pulse->SetAutoMarks(parser.isSet(autoMarks));
        }
        capture.SetSpeakerMixing(parser.isSet(noMix) ? 0 : 1);
        capture.SetSpeakerDevice(nSpeaker);
        capture.SetAudioDevice(nDevice);
        capture.SetInputPin(nPin);
        // A bitrate the codec cannot make is moved to the nearest it can, and said.
        const int used = TakeFormats::EncodedBitrate(*takeFormat, kbps);
        if (used != 0 && used != kbps)
            std::fprintf(stderr, "skinrec-capture: %s\n",
                         qPrintable(CaptureTool::tr("%1 records at %2 kbit/s (asked: %3)")
                                        .arg(TakeFormats::Name(*takeFormat))
                                        .arg(used)
                                        .arg(kbps)));
        capture.SetMp3Bitrate(int16_t(std::clamp(kbps, 1, 32767)));
        capture.SetOutputFormat(TakeFormats::OutputFormatValue(*takeFormat));
        capture.SetOutputFile(file);
        capture.Start();
    } catch (const CDispatchException& e) {
        std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(e.Description()));
        return 1;
    }

    QObject::connect(&stopSignals, &CStopSignals::stopRequested, &app, &QApplication::quit);
    int exitCode = 0;
    if (pulse)
        QObject::connect(pulse, &CPulseCaptureControl::faulted, &app, [&](const QString& reason) {
            std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(reason));
            exitCode = 1;
            app.quit();
        });
    // A timed recording ends when that much audio has been taken in, not after that much wall time.
    if (pulse)
        QObject::connect(pulse, &CPulseCaptureControl::timeLimitReached, &app, &QApplication::quit);
    if (parser.isSet(time) && pulse && silenceHold == 0) {
        // An input that stalls without failing would never fill the time. (Skipping silence,
        // the time may take as long as the sound takes to come.)
        QTimer::singleShot(int(seconds * 2000) + 10000, &app, [&] {
            std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(CaptureTool::tr("the sound input stopped delivering audio")));
            exitCode = 1;
            app.quit();
        });
    }
    // A line on standard input marks the take where it is now.
    std::unique_ptr<QSocketNotifier> marks;
    QByteArray pendingLine;
    if (pulse) {
        QObject::connect(pulse, &CPulseCaptureControl::marked, &app, [](const QString& message) {
            std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(message));
        });
        QObject::connect(pulse, &CPulseCaptureControl::marksNotWritten, &app, [](const QString& message) {
            std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(message));
        });
        if (::fcntl(STDIN_FILENO, F_GETFD) != -1)
            marks = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        if (marks)
            QObject::connect(marks.get(), &QSocketNotifier::activated, &app, [&] {
            char buffer[4096];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) {
                if (n == 0 || (errno != EINTR && errno != EAGAIN))
                    marks->setEnabled(false); // the input closed: no more marks, the take goes on
                return;
            }
            pendingLine.append(buffer, n);
            for (qsizetype end; (end = pendingLine.indexOf('\n')) >= 0;) {
                const QString name = QString::fromUtf8(pendingLine.left(end)).trimmed();
                pendingLine.remove(0, end + 1);
                QString why;
                if (!pulse->Mark(name, &why))
                    std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(why));
            }
            // A line longer than any name is one already: its start names the mark, the rest
            // up to its end is dropped as it comes.
            if (pendingLine.size() > 64 * 1024)
                pendingLine.truncate(4096);
        });
    }
    app.exec();
    marks.reset();

    try {
        capture.Stop();
    } catch (const CDispatchException& e) {
        std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(e.Description()));
        return 1;
    }
    if (pulse && !pulse->LastError().isEmpty() && exitCode == 0) {
        std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(pulse->LastError()));
        exitCode = 1;
    }
    return exitCode;
}
