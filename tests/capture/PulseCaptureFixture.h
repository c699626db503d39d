#pragma once
#include "Mp3Decode.h"
#include "PulseServer.h"
#include "WaitUntil.h"
#include "capture/CDispatchException.h"
#include "capture/CPulseCaptureControl.h"
#include "capture/CVelorin.h"
#include "capture/CaptureControlFactory.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

// A private sound server for each test, and the capture control in a window as the recorder
// hosts it.
class PulseCaptureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.IsRunning()) << m_server.Log().toStdString();
        auto control = CreateCaptureControl(DefaultCaptureClassId());
        m_control = dynamic_cast<CPulseCaptureControl*>(control.get());
        ASSERT_NE(m_control, nullptr);
        m_control->SetShowMessages(false);
        m_capture.SetControl(std::move(control), DefaultCaptureClassId());
        m_capture.resize(250, 84);
    }

    QString File(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // Records for about the given time with the given settings.
    void Record(const QString& path, int ms, bool mixing = true, int kbps = 128)
    {
        m_capture.SetSpeakerMixing(mixing ? 1 : 0);
        m_capture.SetSpeakerDevice(0);
        m_capture.SetAudioDevice(0);
        m_capture.SetInputPin(0);
        m_capture.SetMp3Bitrate(int16_t(kbps));
        m_capture.SetOutputFormat(2);
        m_capture.SetOutputFile(path);
        EXPECT_EQ(m_capture.Start(), 1);
        QTest::qWait(ms);
    }

    // Records for about 1.5 s, on to just after a fragment came in, then a fifth of a second
    // more while the next is on its way with the server: how much the take holds by then.
    double RecordIntoAFragment(const QString& path, bool mixing)
    {
        Record(path, 1500, mixing);
        const double before = m_control->SecondsRecorded();
        EXPECT_TRUE(WaitUntil([&] { return m_control->SecondsRecorded() > before; }, 2000));
        const double came = m_control->SecondsRecorded();
        QElapsedTimer since;
        since.start();
        QTest::qWait(200);
        return came + double(since.elapsed()) / 1000;
    }

    QString Rejection(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const CDispatchException& e) {
            return e.Description();
        }
        return QString();
    }

    // Tone level over the second half of a recording, after every stream has settled.
    static double LateLevel(const DecodedMp3& mp3, double hz)
    {
        const size_t half = mp3.left.size() / 2;
        return ToneLevel(mp3.left, mp3.rate, hz, half, mp3.left.size() - half);
    }

    PulseServer m_server;
    QTemporaryDir m_dir;
    CVelorin m_capture;
    CPulseCaptureControl* m_control = nullptr;
};

// Runs the command-line recorder to its end; its exit code and what it said on stderr.
inline std::pair<int, QString> RunTool(const QStringList& args, int timeoutMs = 15000)
{
    QProcess tool;
    tool.start(SKINREC_CAPTURE_TOOL, args);
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        return {-1, "timed out"};
    }
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError())};
}
