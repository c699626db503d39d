#pragma once
#include "capture/sound/CCaptureStream.h"
#include "capture/sound/CGraphCycle.h"
#include "capture/sound/CStreamAligner.h"

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct pa_context;
struct pa_operation;
class CPulseLoop;

// The speakers as one line of frames: a sink's monitor, or each stream one application plays,
// recorded apart and summed. Each member's frames are placed on the line by the server's timing:
// the first member numbers it, a later one waits for two timing rounds of its own. Streams of a
// sink run on the sink's clock, so a place once found holds. A sink's stream that replaces the
// one before on the line goes on on its time. An application's stream is placed by when its
// sink plays it: on PipeWire a graph cycle after the stream has it (CGraphCycle). Runs on the
// connection's thread: call it with the connection locked.
class CMonitorBus {
public:
    // Frames of a member, numbered on the line (several members' frames of one time are summed).
    using Deliver = std::function<void(const int16_t* frames, size_t count, int64_t index)>;
    // A member's stream ended (player: none for a sink's monitor); remove it outside its callbacks.
    using Failure = std::function<void(std::optional<uint32_t> player, bool serverGone)>;

    // A member waits this long at most for its place, its frames kept meanwhile.
    static constexpr size_t kPendingFrames = 2 * CStreamAligner::kRate;
    // A member whose place by newer timing lies further than this from its own moves there.
    static constexpr int64_t kReplaceFrames = CStreamAligner::kRate / 500;

    // loop: hurried while a member waits for its first frames and its place (may be null).
    CMonitorBus(pa_context* context, CPulseLoop* loop, Deliver deliver, Failure failure);
    CMonitorBus(const CMonitorBus&) = delete;
    CMonitorBus& operator=(const CMonitorBus&) = delete;
    ~CMonitorBus();

    // Records source (player: only that sink input of its monitor); skip: start-up frames thrown away.
    bool Add(const QString& source, int fragmentMs, std::optional<uint32_t> player, size_t skip);
    void Remove(std::optional<uint32_t> player);
    bool Empty() const { return m_members.empty(); }
    // Every member goes, and the line starts anew.
    void Clear();

    // Asks every member for the server's timing.
    void AskTiming();
    // Every member's answer to the last ask came.
    bool Answered() const;
    // Takes the answers: places the members waiting for a place, and tells when the line's
    // frame 0 was played (as CCaptureStream::Timing; none when no placed member could tell).
    std::optional<CCaptureStream::Timing> NoteRound();
    // Every member hands over in fragments of fragmentMs from now on (CCaptureStream::SetFragment).
    void SetFragments(int fragmentMs);
    // Every member whose timing is known, and that still delivers, has handed over what it
    // played up to at.
    bool DeliveredBy(std::chrono::steady_clock::time_point at) const;
    // Every member is placed and had settled timing last (until then rounds come more often).
    bool Settled() const;
    // The source whose frames number the line now (empty: none).
    QString Source() const;

    // The number after the newest frame on the line that every member delivering now has
    // reached: a member silent for half a second is not waited for, one not placed yet is, for
    // its first second (INT64_MIN). fallback: when no member counts.
    int64_t End(int64_t fallback) const;

private:
    struct Member {
        std::unique_ptr<CCaptureStream> stream;
        QString source;
        std::optional<uint32_t> player;
        // PipeWire: the cycle by which an application's stream comes ahead of its sink, and the
        // question for the latency its player asked for.
        std::unique_ptr<CGraphCycle> cycle;
        uint32_t graphRate = 0;
        std::shared_ptr<pa_operation> latencyAsk;
        std::optional<int64_t> place; // the line's number of the stream's frame 0
        bool numbersLine = false;     // the line's time is this stream's
        bool standIn = false;         // it came onto a line that had no member left
        CStreamAligner::Starts starts, settledStarts;
        uint64_t asked = 0;            // answers there will be once the last ask is answered
        uint64_t noted = 0;            // answers taken
        std::optional<CCaptureStream::Timing> timing; // this round's
        std::vector<int16_t> pending;  // frames before the place was known, from pendingIndex
        int64_t pendingIndex = 0;
        int64_t end = 0; // the stream's number after its newest frame
        std::chrono::steady_clock::time_point added, delivered;
        std::shared_ptr<void> hurry;
    };
    void OnFrames(Member& member, const int16_t* frames, size_t count, int64_t index);
    void Place(Member& member, int64_t place);
    // On PipeWire, an application's member learns its graph cycle.
    void FollowCycle(Member& member);
    // How long after its frames were taken the member's sound plays, beyond what its timing tells.
    static double Lead(const Member& member);
    // When the member's frame 0 was played, by its rounds so far.
    static double Start(const Member& member);
    Member* Reference() const;

    pa_context* m_context;
    CPulseLoop* m_loop;
    Deliver m_deliver;
    Failure m_failure;
    std::vector<std::unique_ptr<Member>> m_members; // oldest first
    std::optional<double> m_lineStart; // earliest of the line's frame 0, while members come and go
    bool m_bPipeWire = false;
    uint32_t m_nGraphRate = 0;
    std::shared_ptr<pa_operation> m_serverAsk;
};
