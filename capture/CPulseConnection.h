#pragma once
#include <QString>
#include <cstdint>
#include <vector>

struct pa_threaded_mainloop;
struct pa_context;

// A connection to the sound server on a thread of its own, with the device queries the
// capture control needs. All calls come from one thread (the user interface's).
class CPulseConnection {
public:
    struct Port {
        QString name;
        QString description;
        uint32_t priority = 0;
    };
    struct Device {
        QString name;
        QString description;
        QString monitorSource; // sinks only
        bool isMonitor = false; // sources only
        QString activePort;
        std::vector<Port> ports;
    };

    CPulseConnection();
    CPulseConnection(const CPulseConnection&) = delete;
    CPulseConnection& operator=(const CPulseConnection&) = delete;
    ~CPulseConnection();

    // Connects when not connected (again after the server went away); false with error set
    // when the server cannot be reached.
    bool Ensure(QString* error);
    bool IsReady() const;
    void Disconnect();

    std::vector<Device> Sinks();
    std::vector<Device> Sources();
    struct Defaults {
        QString sink;
        QString source;
    };
    Defaults ServerDefaults();
    bool SetSourcePort(const QString& source, const QString& port);

    pa_threaded_mainloop* Mainloop() const { return m_mainloop; }
    pa_context* Context() const { return m_context; }

    // Holds the connection's thread out of its callbacks for a scope.
    class Lock {
    public:
        explicit Lock(const CPulseConnection& c);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* m_loop;
    };

private:
    pa_threaded_mainloop* m_mainloop = nullptr;
    pa_context* m_context = nullptr;
};
