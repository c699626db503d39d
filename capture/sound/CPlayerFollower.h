#pragma once
#include "capture/sound/CPendingOperations.h"
#include "capture/sound/CPulseConnection.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct pa_context;
struct pa_operation;
class CPulseLoop;
class CServerEvents;

// Follows what one application plays. It watches the server's playing streams (sink inputs)
// and says when one of the application's starts playing (the monitor of the sink it plays to,
// and the stream's index), and when one followed has gone or paused; a new call or a new tab is
// found as it starts, and several at once are each told. The application is the one the name
// means (CApplicationMatch) when it is first seen: another that the name fits too is never
// followed. Runs on the connection's thread: create, call and destroy it with the connection
// locked.
class CPlayerFollower {
public:
    using Found = std::function<void(const QString& monitorSource, uint32_t player)>;
    using Gone = std::function<void(uint32_t player)>;

    // application: a case-insensitive part of the stream's application name or binary.
    // loop: hurried while a stream found is asked about (may be null).
    CPlayerFollower(pa_context* context, CServerEvents& events, CPulseLoop* loop, QString application, Found found,
                    Gone gone);
    CPlayerFollower(const CPlayerFollower&) = delete;
    CPlayerFollower& operator=(const CPlayerFollower&) = delete;
    ~CPlayerFollower();

    // Looks for the application's playing streams (and again on every change the server tells).
    void Look();
    // A stream told as found that could not be recorded: it is told again on the next change.
    void Forget(uint32_t player) { m_following.erase(player); }
    const QString& Application() const { return m_strApplication; }
    // Runs once, after the first look, when no application of that name has a stream.
    void OnNoneFound(std::function<void()> none) { m_none = std::move(none); }

private:
    void OnEvent(int type, uint32_t index);
    // Takes the streams the server listed: tells those found and those gone.
    void Listed();

    // Hurries the loop while a query is on its way.
    void Hurry();
    pa_context* m_context;
    CPulseLoop* m_loop;
    std::shared_ptr<void> m_hurry;
    QString m_strApplication;
    Found m_found;
    Gone m_gone;
    std::function<void()> m_none;
    bool m_bLookedOnce = false;
    std::optional<CPulseConnection::Player> m_app; // the application followed, once seen
    std::vector<CPulseConnection::Player> m_listed; // every stream, as the query lists them
    std::shared_ptr<void> m_listening;
    void Lost(uint32_t player);
    // The application's streams told as found, and the sink each plays to.
    std::map<uint32_t, uint32_t> m_following;
    bool m_bLooking = false;   // a query is on its way
    bool m_bLookAgain = false; // something changed meanwhile
    // A sink asked for the monitor of a stream found.
    struct Ask {
        CPlayerFollower* self;
        uint32_t player, sink;
        bool told;
    };
    std::list<Ask> m_asks;
    CPendingOperations m_ops; // cancelled when this goes, before m_asks
};
