// Records from the command line through the same capture control the recorder hosts.
#include "capture/CDispatchException.h"
#include "capture/CPulseCaptureControl.h"
#include "capture/CVelorin.h"
#include "capture/CaptureControlFactory.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <fcntl.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>

namespace {

// The signal handler's only safe way to reach the event loop.
int g_signalPipe[2] = {-1, -1};

void OnSignal(int)
{
    const char c = 1;
    (void)!::write(g_signalPipe[1], &c, 1);
}

void PrintList(CVelorin& capture)
{
    const auto print = [](const char* title, int16_t count, const std::function<QString(int16_t)>& name) {
        std::printf("%s:\n", title);
        for (int16_t i = 0; i < count; ++i)
            std::printf("  %d: %s\n", i, qPrintable(name(i)));
    };
    print("Speakers", capture.GetSpeakerCount(), [&](int16_t i) { return capture.GetSpeakerName(i); });
    print("Audio devices", capture.GetAudioDeviceCount(), [&](int16_t i) { return capture.GetAudioDeviceName(i); });
    print("Input pins", capture.GetInputPinCount(), [&](int16_t i) { return capture.GetInputPinName(i); });
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // no window is shown
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("skinrec-capture"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Records a sound input, mixed with what a speaker plays, to an MP3 file.\n"
        "Indices are those that --list prints; -1 (the default) means what the desktop uses now.\n"
        "Recording ends after --time seconds of audio, or on Ctrl+C (SIGINT) or SIGTERM; the file is then finished.\n"
        "Exit codes: 0 recorded (or listed); 1 the sound server, a device or the file failed (the file keeps\n"
        "what was recorded); 2 the command line is wrong (an unknown option, an index out of range)."));
    parser.addHelpOption();
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("Print the speakers, audio devices and input pins."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("The MP3 file to write."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption device({QStringLiteral("d"), QStringLiteral("device")}, QStringLiteral("Audio device index."),
                                    QStringLiteral("DEVICE"), QStringLiteral("-1"));
    const QCommandLineOption pin({QStringLiteral("p"), QStringLiteral("pin")}, QStringLiteral("Input pin index."),
                                 QStringLiteral("PIN"), QStringLiteral("-1"));
    const QCommandLineOption speaker({QStringLiteral("s"), QStringLiteral("speaker")}, QStringLiteral("Speaker index."),
                                     QStringLiteral("SPEAKER"), QStringLiteral("-1"));
    const QCommandLineOption noMix(QStringLiteral("no-mix"), QStringLiteral("Record the input alone, without the speaker."));
    const QCommandLineOption bitrate({QStringLiteral("b"), QStringLiteral("bitrate")},
                                     QStringLiteral("MP3 bitrate in kbit/s, 8 to 320 (default 128)."), QStringLiteral("KBPS"),
                                     QStringLiteral("128"));
    const QCommandLineOption time({QStringLiteral("t"), QStringLiteral("time")},
                                  QStringLiteral("Seconds to record (default: until stopped)."), QStringLiteral("SECONDS"));
    parser.addOptions({list, output, device, pin, speaker, noMix, bitrate, time});
    parser.process(app);

    CVelorin capture;
    auto control = CreateCaptureControl(DefaultCaptureClassId());
    auto* pulse = dynamic_cast<CPulseCaptureControl*>(control.get());
    if (pulse)
        pulse->SetShowMessages(false);
    capture.SetControl(std::move(control), DefaultCaptureClassId());

    try {
        QString why;
        if (pulse && !pulse->ServerReachable(&why)) {
            std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(why));
            return 1;
        }
        if (parser.isSet(list)) {
            PrintList(capture);
            return 0;
        }
        if (!parser.isSet(output)) {
            std::fprintf(stderr, "skinrec-capture: give the output file with -o FILE (or --list, --help)\n");
            return 2;
        }
        // An index is one that --list prints, or -1 for what the desktop uses now.
        const auto index = [&](const QCommandLineOption& option, const char* what, int count, int16_t* value) {
            bool ok = false;
            const int v = parser.value(option).toInt(&ok);
            if (ok && v >= -1 && v < count) {
                *value = int16_t(v);
                return true;
            }
            std::fprintf(stderr, "skinrec-capture: %s '%s' is not in the list: give -1 to %d (see --list)\n", what,
                         qPrintable(parser.value(option)), count - 1);
            return false;
        };
        int16_t nSpeaker = -1, nDevice = -1, nPin = -1;
        if (!index(speaker, "speaker", capture.GetSpeakerCount(), &nSpeaker)
            || !index(device, "audio device", capture.GetAudioDeviceCount(), &nDevice)
            || !index(pin, "input pin", capture.GetInputPinCount(), &nPin))
            return 2;
        bool timeOk = true;
        const double seconds = parser.isSet(time) ? parser.value(time).toDouble(&timeOk) : 0;
        if (!timeOk || seconds < 0) {
            std::fprintf(stderr, "skinrec-capture: --time takes a number of seconds, not '%s'\n",
                         qPrintable(parser.value(time)));
            return 2;
        }
        if (pulse)
            pulse->SetTimeLimit(seconds);
        capture.SetSpeakerMixing(parser.isSet(noMix) ? 0 : 1);
        capture.SetSpeakerDevice(nSpeaker);
        capture.SetAudioDevice(nDevice);
        capture.SetInputPin(nPin);
        capture.SetMp3Bitrate(int16_t(parser.value(bitrate).toInt()));
        capture.SetOutputFormat(2);
        capture.SetOutputFile(QFileInfo(parser.value(output)).absoluteFilePath());
        capture.Start();
    } catch (const CDispatchException& e) {
        std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(e.Description()));
        return 1;
    }

    if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("skinrec-capture: pipe");
        return 1;
    }
    QSocketNotifier stopRequested(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopRequested, &QSocketNotifier::activated, &app, &QApplication::quit);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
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
    if (parser.isSet(time) && pulse) {
        // An input that stalls without failing would never fill the time.
        QTimer::singleShot(int(parser.value(time).toDouble() * 2000) + 10000, &app, [&] {
            std::fprintf(stderr, "skinrec-capture: the sound input stopped delivering audio\n");
            exitCode = 1;
            app.quit();
        });
    }
    app.exec();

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
