#pragma once
#include <QObject>
#include <memory>

class QSocketNotifier;

// Turns SIGINT, SIGTERM and SIGHUP (Ctrl+C, logout, a closed terminal) into a signal on the
// event loop, where a running take can be finished before the program ends. One at a time.
class CStopSignals : public QObject {
    Q_OBJECT
public:
    explicit CStopSignals(QObject* parent = nullptr);
    ~CStopSignals() override;
    // False when the signals could not be taken over (then they end the program as before).
    bool IsActive() const { return m_notifier != nullptr; }
    // One of the signals has come, though stopRequested may not have reached the event loop yet:
    // whatever is about to start need not wait for it to know.
    static bool Requested();

signals:
    void stopRequested();

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
};
