#pragma once
#include "capture/sound/CPendingOperations.h"

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct pa_context;
struct pa_operation;
class CPulseLoop;
class CServerEvents;

// Follows the speakers chosen for a take, as the application's streams are followed. A
// monitor's stream ends with its sink and the server moves it nowhere: when the chosen sink
// goes (unplugged, its module unloaded), the server's default sink stands in, and when the
// chosen one comes back (by its name), it is recorded again. Each change is told with the sink
// to record from and what to tell the user. Runs on the connection's thread: create, call and
// destroy it with the connection locked.
class CSpeakerFollower {
    Q_DECLARE_TR_FUNCTIONS(CSpeakerFollower)

public:
    struct Sink {
        QString name, description, monitor;
    };
    // to: the sink to record from now on (none: no sink is left); notice: for the user.
    using Switch = std::function<void(const std::optional<Sink>& to, const QString& notice)>;

    // loop: hurried while the server is asked (may be null).
    CSpeakerFollower(pa_context* context, CServerEvents& events, CPulseLoop* loop, Sink chosen, Switch change);
    CSpeakerFollower(const CSpeakerFollower&) = delete;
    CSpeakerFollower& operator=(const CSpeakerFollower&) = delete;
    ~CSpeakerFollower();

    // The stream of the sink recorded now ended (its sink went, or is going): another is found.
    void Lost();

    static QString WentAway(const QString& chosen, const QString& standIn)
    {
        return tr("Speakers '%1' went away; recording '%2'").arg(chosen, standIn);
    }
    static QString NoneLeft(const QString& chosen) { return tr("Speakers '%1' went away; waiting for them").arg(chosen); }
    static QString Back(const QString& chosen) { return tr("Speakers '%1' are back; recording them again").arg(chosen); }

private:
    void OnEvent(int type);
    // Asks for the default sink and the sinks there are, then decides.
    void Look();
    void Decide();

    pa_context* m_context;
    CPulseLoop* m_loop;
    std::shared_ptr<void> m_hurry, m_listening;
    Sink m_chosen;
    Switch m_switch;
    std::optional<QString> m_recording; // the name of the sink recorded now
    bool m_bLost = false;               // its stream ended
    // A sink whose stream ends again this soon after it was taken is not taken again until the
    // server tells of a change: it is going.
    std::chrono::steady_clock::time_point m_switchedAt;
    QString m_strLostName;
    bool m_bLooking = false, m_bLookAgain = false;
    QString m_strDefault;         // as the server names it, this look
    std::vector<Sink> m_sinks;    // this look's
    CPendingOperations m_ops;
};
