// Records from the command line through the same capture control the recorder hosts.
#include "capture/CDispatchException.h"
#include "capture/CPulseCaptureControl.h"
#include "capture/CVelorin.h"
#include "capture/CaptureControlFactory.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

std::atomic<bool> g_stopRequested{false};

void OnSignal(int) { g_stopRequested = true; }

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
        "Recording ends after --time seconds, or on Ctrl+C (SIGINT) or SIGTERM; the file is then finished."));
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
        if (parser.isSet(list)) {
            PrintList(capture);
            return 0;
        }
        if (!parser.isSet(output)) {
            std::fprintf(stderr, "skinrec-capture: give the output file with -o FILE (or --list, --help)\n");
            return 2;
        }
        capture.SetSpeakerMixing(parser.isSet(noMix) ? 0 : 1);
        capture.SetSpeakerDevice(int16_t(parser.value(speaker).toInt()));
        capture.SetAudioDevice(int16_t(parser.value(device).toInt()));
        capture.SetInputPin(int16_t(parser.value(pin).toInt()));
        capture.SetMp3Bitrate(int16_t(parser.value(bitrate).toInt()));
        capture.SetOutputFormat(2);
        capture.SetOutputFile(QFileInfo(parser.value(output)).absoluteFilePath());
        capture.Start();
    } catch (const CDispatchException& e) {
        std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(e.Description()));
        return 1;
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    int exitCode = 0;
    if (pulse)
        QObject::connect(pulse, &CPulseCaptureControl::faulted, &app, [&](const QString& reason) {
            std::fprintf(stderr, "skinrec-capture: %s\n", qPrintable(reason));
            exitCode = 1;
            app.quit();
        });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (g_stopRequested)
            app.quit();
    });
    poll.start(50);
    if (parser.isSet(time))
        QTimer::singleShot(int(parser.value(time).toDouble() * 1000), &app, &QApplication::quit);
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
