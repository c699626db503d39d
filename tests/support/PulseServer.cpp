#include "PulseServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

PulseServer::PulseServer()
{
    m_strSocket = m_dir.filePath("native");
    const QString config = m_dir.filePath("server.pa");
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(QStringLiteral(
                "load-module module-native-protocol-unix socket=%1 auth-anonymous=1\n"
                "load-module module-null-sink sink_name=speaker sink_properties=device.description=Speaker\n"
                "load-module module-null-sink sink_name=headphones sink_properties=device.description=Headphones\n"
                "load-module module-null-sink sink_name=micfeed sink_properties=device.description=MicFeed\n"
                "load-module module-remap-source master=micfeed.monitor source_name=mic "
                "source_properties=device.description=Microphone\n"
                "load-module module-sine sink=micfeed frequency=440\n"
                "load-module module-sine sink=speaker frequency=1000\n"
                "set-default-sink speaker\n"
                "set-default-source mic\n")
                .arg(m_strSocket)
                .toUtf8());
    f.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", m_dir.path()); // keeps its state and cookie out of the user's
    env.insert("XDG_RUNTIME_DIR", m_dir.path());
    env.insert("XDG_CONFIG_HOME", m_dir.path());
    env.remove("DISPLAY");
    m_server.setProcessEnvironment(env);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start("pulseaudio", {"-n", "-F", config, "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                                  "--log-target=stderr", "--use-pid-file=no"});
    if (!m_server.waitForStarted(5000))
        return;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        if (QFileInfo::exists(m_strSocket) && Pactl({"info"}).contains("Default Source: mic")) {
            m_bRunning = true;
            break;
        }
        if (m_server.state() != QProcess::Running)
            break;
        QThread::msleep(50);
    }
    qputenv("PULSE_SERVER", ("unix:" + m_strSocket).toUtf8());
}

PulseServer::~PulseServer()
{
    qunsetenv("PULSE_SERVER");
    m_server.terminate();
    if (!m_server.waitForFinished(3000))
        m_server.kill();
    m_server.waitForFinished(1000);
}

void PulseServer::Kill()
{
    m_server.kill();
    m_server.waitForFinished(3000);
    m_bRunning = false;
}

QString PulseServer::Pactl(const QStringList& args) const
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", "unix:" + m_strSocket);
    p.setProcessEnvironment(env);
    p.start("pactl", args);
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
