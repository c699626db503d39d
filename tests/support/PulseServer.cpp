#include "PulseServer.h"
#include "TestTones.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cmath>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A mono 16-bit WAV of a sine tone at half scale.
bool WriteTone(const QString& path, int hz, int seconds) { return PulseServer::WriteWav(path, MonoTone(hz, seconds)); }

} // namespace

bool PulseServer::WriteWav(const QString& path, const std::vector<int16_t>& samples, int channels)
{
    constexpr quint32 rate = 44100;
    const QByteArray data(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * 2));
    QByteArray head;
    const auto put32 = [&](quint32 v) { head.append(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&](quint16 v) { head.append(reinterpret_cast<const char*>(&v), 2); };
    head.append("RIFF");
    put32(36 + quint32(data.size()));
    head.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(quint16(channels));
    put32(rate);
    put32(rate * 2 * quint32(channels));
    put16(quint16(2 * channels));
    put16(16);
    head.append("data");
    put32(quint32(data.size()));
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(head + data) == head.size() + data.size();
}

QStringList PulseServer::AddSource(const QString& name, const QString& description) const
{
    QString quoted = description;
    quoted.remove(u'"').remove(u'\'');
    const QString sink = Pactl({"load-module", "module-null-sink", "sink_name=" + name + "-feed",
                                "sink_properties='device.description=\"" + quoted + " Feed\"'"});
    const QString source = Pactl({"load-module", "module-remap-source", "master=" + name + "-feed.monitor", "source_name=" + name,
                                  "source_properties='device.description=\"" + quoted + "\"'"});
    // A fresh null sink delivers its first second or two in one late burst: taken here, before a
    // test records from it.
    QProcess p;
    p.setProcessEnvironment(ClientEnvironment());
    p.start("bash", {"-c", "timeout 10 parec -d \"$0\" --latency-msec=20 --format=s16le --rate=44100 --channels=2 | head -c 35280 >/dev/null", name});
    p.waitForFinished(15000);
    return {source.trimmed(), sink.trimmed()};
}

void PulseServer::RemoveSource(const QStringList& modules) const
{
    for (const QString& module : modules)
        Pactl({"unload-module", module});
}

bool PulseServer::Play(const QString& sink, const QString& wav) const
{
    QProcess p;
    p.setProcessEnvironment(ClientEnvironment());
    // The feeds' latency: shorter ones underrun on a loaded machine and leave holes.
    p.start("paplay", {"--latency-msec=100", "-d", sink, wav});
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QProcessEnvironment PulseServer::ClientEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", "unix:" + m_strSocket);
    return env;
}

bool PulseServer::IsPipeWire() { return qgetenv("SKINREC_TEST_SOUND_SERVER") == "pipewire"; }

PulseServer::PulseServer()
{
    ::chmod(QFile::encodeName(m_dir.path()).constData(), 0700);
    m_strSocket = m_dir.filePath(IsPipeWire() ? "pulse/native" : "native");
    const QString tone440 = m_dir.filePath("tone440.wav"), tone1000 = m_dir.filePath("tone1000.wav");
    if (!WriteTone(tone440, 440, 60) || !WriteTone(tone1000, 1000, 60))
        return;
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    // Its own process group, so that ending it ends every process of the server.
    m_server.setChildProcessModifier([] { ::setsid(); });
    const QStringList script{QStringLiteral(SKINREC_SOUND_SERVER_SCRIPT), IsPipeWire() ? "pipewire" : "pulseaudio",
                             m_dir.path(), tone440, tone1000};
    if (IsPipeWire())
        m_server.start("dbus-run-session", QStringList{"--", "bash"} + script);
    else
        m_server.start("bash", script);
    WaitUntilReady();
    qputenv("PULSE_SERVER", ("unix:" + m_strSocket).toUtf8());
}

void PulseServer::WaitUntilReady()
{
    if (!m_server.waitForStarted(5000))
        return;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        // Both tones playing and the microphone delivering: the script says when.
        if (QFileInfo::exists(m_dir.filePath("ready")) && Pactl({"info"}).contains("Default Source: mic")) {
            m_bRunning = true;
            break;
        }
        if (m_server.state() != QProcess::Running)
            break;
        QThread::msleep(50);
    }
    m_strLog = QString::fromUtf8(m_server.readAll());
}

void PulseServer::EndServer(int signal)
{
    if (m_server.state() != QProcess::NotRunning)
        ::kill(-pid_t(m_server.processId()), signal);
}

PulseServer::~PulseServer()
{
    qunsetenv("PULSE_SERVER");
    EndServer(SIGCONT);
    EndServer(SIGTERM);
    if (!m_server.waitForFinished(3000)) {
        EndServer(SIGKILL);
        m_server.waitForFinished(1000);
    }
}

void PulseServer::Kill()
{
    EndServer(SIGKILL);
    m_server.waitForFinished(3000);
    m_bRunning = false;
}

QString PulseServer::Pactl(const QStringList& args) const
{
    QProcess p;
    p.setProcessEnvironment(ClientEnvironment());
    p.start("pactl", args);
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
