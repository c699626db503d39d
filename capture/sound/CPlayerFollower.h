#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct pa_context;
struct pa_operation;

// Follows what one application plays. It watches the server's playing streams (sink inputs)
// and says when one of the application's is there to be recorded (the monitor of the sink it
// plays to, and the stream's index), and when the one followed has gone; a new call or a new
// tab is found as it starts. Runs on the connection's thread: create, call and destroy it with
// the connection locked.
class CPlayerFollower {
public:
    using Found = std::function<void(const QString& monitorSource, uint32_t player)>;
    using Gone = std::function<void()>;

    // application: a case-insensitive part of the stream's application name or binary.
    CPlayerFollower(pa_context* context, QString application, Found found, Gone gone);
    CPlayerFollower(const CPlayerFollower&) = delete;
    CPlayerFollower& operator=(const CPlayerFollower&) = delete;
    ~CPlayerFollower();

    // Looks for a playing stream of the application (and again on every change the server tells).
    void Look();
    // The stream recorded now (none: look for one).
    void SetFollowing(std::optional<uint32_t> player) { m_following = player; }
    const QString& Application() const { return m_strApplication; }

private:
    static void OnEvent(pa_context* context, int type, uint32_t index, void* userdata);
    void Track(pa_operation* op);

    pa_context* m_context;
    QString m_strApplication;
    Found m_found;
    Gone m_gone;
    std::optional<uint32_t> m_following;
    bool m_bLooking = false;   // a query is on its way
    bool m_bLookAgain = false; // something changed meanwhile
    std::optional<uint32_t> m_candidate;
    uint32_t m_nCandidateSink = 0;
    bool m_bReported = false; // the stream followed was said to be found
    std::vector<pa_operation*> m_ops; // cancelled when this goes
};
