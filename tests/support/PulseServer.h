#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <cstdint>
#include <vector>

// A private sound server for one test: its own socket in a temporary folder, a null sink
// "Speaker" playing a 1000 Hz tone, a second sink "Headphones", and a "Microphone" source
// (a null sink's monitor remapped into a source) hearing a 440 Hz tone. Clients of this process
// reach it through PULSE_SERVER. It is PulseAudio, or PipeWire with its pulse server when
// SKINREC_TEST_SOUND_SERVER is "pipewire".
class PulseServer {
public:
    PulseServer();
    ~PulseServer();

    bool IsRunning() const { return m_bRunning; }
    static bool IsPipeWire();
    const QString& Socket() const { return m_strSocket; }
    // A 16-bit WAV at 44.1 kHz: mono, or interleaved stereo.
    static bool WriteWav(const QString& path, const std::vector<int16_t>& samples, int channels = 1);
    // A source of that name and description that hears what is played into the sink "NAME-feed";
    // the server's modules that make it, for RemoveSource (as when a USB microphone is unplugged).
    QStringList AddSource(const QString& name, const QString& description) const;
    void RemoveSource(const QStringList& modules) const;
    // Plays a WAV into a sink, and returns once it is played (false when it could not be).
    bool Play(const QString& sink, const QString& wav) const;
    // Runs pactl against this server; its standard output.
    QString Pactl(const QStringList& args) const;
    const QString& Log() const { return m_strLog; }
    // Ends the server, as when the desktop's sound server goes away.
    void Kill();
    // Stops every process of the server (SIGSTOP), as a hung server: it accepts, never answers.
    void Freeze(bool frozen) { EndServer(frozen ? SIGSTOP : SIGCONT); }

private:
    // What a client process needs to reach this server.
    QProcessEnvironment ClientEnvironment() const;
    void WaitUntilReady();
    void EndServer(int signal);

    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_strSocket;
    QString m_strLog;
    bool m_bRunning = false;
};
