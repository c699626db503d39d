#pragma once
#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <cstdint>
#include <vector>

#include "capture/sound/CPulseLoop.h"

#include <memory>

struct pa_context;
struct pa_sink_input_info;

// A connection to the sound server on a thread of its own, with the device queries the
// capture control needs. All calls come from one thread (the user interface's).
class CPulseConnection {
    Q_DECLARE_TR_FUNCTIONS(CPulseConnection)

public:
    struct Port {
        QString name;
        QString description;
        uint32_t priority = 0;
    };
    struct Device {
        uint32_t index = 0; // the server's, for this connection's life
        QString name;
        QString description;
        QString monitorSource; // sinks only
        bool isMonitor = false; // sources only
        QString master; // sources only: the source a virtual one is made from (device.master_device)
        QString activePort;
        std::vector<Port> ports;
    };

    CPulseConnection();
    CPulseConnection(const CPulseConnection&) = delete;
    CPulseConnection& operator=(const CPulseConnection&) = delete;
    ~CPulseConnection();

    // Connects when not connected (again after the server went away); false with error set
    // when the server cannot be reached or does not answer within kAnswerMs.
    bool Ensure(QString* error);
    // How long a server may take to answer before it counts as frozen.
    static constexpr int kAnswerMs = 5000;
    static QString NotRunning()
    {
        return tr("The sound server is not running. Start PulseAudio or PipeWire (pipewire-pulse) and try again.");
    }
    static QString NotAnswering()
    {
        return tr("The sound server does not answer. Restart PulseAudio or PipeWire (pipewire-pulse) and try again.");
    }
    bool IsReady() const;
    void Disconnect();

    std::vector<Device> Sinks();
    std::vector<Device> Sources();
    struct Defaults {
        QString sink;
        QString source;
    };
    Defaults ServerDefaults();
    // A stream an application plays (a sink input).
    struct Player {
        uint32_t index = 0;
        uint32_t sink = 0;
        QString application; // application.name
        QString binary;      // application.process.binary
        bool corked = false;
        // Whether it belongs to the application named (a case-insensitive part of either name).
        bool Matches(const QString& name) const
        {
            return !name.isEmpty()
                   && (application.contains(name, Qt::CaseInsensitive) || binary.contains(name, Qt::CaseInsensitive));
        }
        static Player From(const pa_sink_input_info& info);
    };
    std::vector<Player> Players();
    bool SetSourcePort(const QString& source, const QString& port);

    CPulseLoop* Loop() const { return m_loop.get(); }
    pa_context* Context() const { return m_context; }
    // Holds the connection's thread out of its callbacks for a scope.
    class Lock {
    public:
        explicit Lock(const CPulseConnection& c);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        CPulseLoop* m_loop;
    };

private:
    std::unique_ptr<CPulseLoop> m_loop;
    pa_context* m_context = nullptr;
    // When a server last left us waiting: calls soon after fail at once instead of waiting again.
    std::chrono::steady_clock::time_point m_tUnanswered{};
    bool m_bUnanswered = false;
};
