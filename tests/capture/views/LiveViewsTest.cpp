#include "WaitUntil.h"
#include "capture/views/CFramePacer.h"
#include "capture/views/CSampleHistory.h"
#include "capture/views/CStatusView.h"
#include "capture/views/CWaveformView.h"

#include <QElapsedTimer>
#include <QPalette>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <gtest/gtest.h>

namespace {

// A window with a waveform and a status view fed by one history.
class LiveViews : public ::testing::Test {
protected:
    LiveViews()
    {
        m_window.resize(400, 300);
        m_wave.Place(&m_window, false, QRect(0, 0, 200, 100), QString());
        m_status.setGeometry(0, 120, 250, 84);
        m_wave.FollowClock(m_status.Pacer()); // as the recorder's window has them
    }
    // Both views live and on screen, past their first frames.
    void ShowRecording()
    {
        m_wave.SetLive(true);
        m_status.SetState(CStatusView::State::Recording);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        QTest::qWait(4 * CFramePacer::kFrameMs);
    }

    CSampleHistory m_history;
    QWidget m_window;
    CWaveformView m_wave{m_history};
    CStatusView m_status{m_history, &m_window};
};

TEST_F(LiveViews, RepaintOnlyWhileRunningAndShown)
{
    // Idle and hidden: nothing ticks.
    EXPECT_FALSE(m_wave.Pacer().IsTicking());
    EXPECT_FALSE(m_status.Pacer().IsTicking());
    m_wave.SetLive(true);
    m_status.SetState(CStatusView::State::Recording);
    EXPECT_FALSE(m_wave.Pacer().IsTicking());
    EXPECT_FALSE(m_status.Pacer().IsTicking());

    m_window.show();
    EXPECT_TRUE(m_wave.Pacer().IsTicking());
    EXPECT_TRUE(m_status.Pacer().IsTicking());
    m_window.hide();
    EXPECT_FALSE(m_wave.Pacer().IsTicking());
    EXPECT_FALSE(m_status.Pacer().IsTicking());
    m_window.show();
    // Minimised, a window still counts as visible: the clocks stop all the same, and start again.
    m_window.showMinimized();
    EXPECT_FALSE(m_wave.Pacer().IsTicking());
    EXPECT_FALSE(m_status.Pacer().IsTicking());
    m_window.showNormal();
    EXPECT_TRUE(m_wave.Pacer().IsTicking());
    EXPECT_TRUE(m_status.Pacer().IsTicking());

    // Stopped: the waveform rests at once, the meters once they have fallen.
    m_wave.SetLive(false);
    EXPECT_FALSE(m_wave.Pacer().IsTicking());
    const int16_t loud[4] = {30000, 30000, -30000, -30000};
    m_history.NoteSourcePeaks(CSampleHistory::kInput, loud, 2);
    m_history.Push(loud, 2);
    QTest::qWait(2 * CFramePacer::kFrameMs + 10);
    m_status.SetState(CStatusView::State::Stopped);
    EXPECT_TRUE(m_status.Pacer().IsTicking());
    EXPECT_TRUE(WaitUntil([&] { return !m_status.Pacer().IsTicking(); }, 5000));
}

// Views that share a clock: the waveform draws on the status view's frames, and on its own
// clock once the status rests (a take stopped while a floating waveform still shows its end).
TEST_F(LiveViews, TheWaveformKeepsItsFramesWhenTheClockItSharesStops)
{
    ASSERT_NO_FATAL_FAILURE(ShowRecording());
    m_status.SetState(CStatusView::State::Stopped);
    ASSERT_TRUE(WaitUntil([&] { return !m_status.Pacer().IsTicking(); }, 5000));
    EXPECT_TRUE(m_wave.Pacer().IsTicking());
    int frames = 0;
    QObject::connect(&m_wave.Pacer(), &CFramePacer::frame, [&] { ++frames; });
    QTest::qWait(10 * CFramePacer::kFrameMs);
    EXPECT_GE(frames, 5);
    m_status.SetState(CStatusView::State::Recording);
    frames = 0;
    QTest::qWait(10 * CFramePacer::kFrameMs);
    EXPECT_GE(frames, 5);
    EXPECT_LE(frames, 11); // one clock, not two
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int m_nPaints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        m_nPaints += e->type() == QEvent::Paint;
        return false;
    }
};

// Sound comes a fragment at a time; the views show it as if it came frame by frame: the play
// head trails the newest frame and moves through each fragment at the pace of sound, never
// more than a quarter second behind, and the waveform draws the frames before it.
TEST(SampleHistory, ThePlayheadMovesThroughEachFragmentAtThePaceOfSound)
{
    using namespace std::chrono_literals;
    CSampleHistory history;
    std::vector<int16_t> ramp(2 * 44100);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = int16_t(i / 2 % 30000);
    const auto t0 = CSampleHistory::Clock::now();
    history.Push(ramp.data(), 4410, t0);
    EXPECT_EQ(history.PlayheadAt(t0), 0u);
    EXPECT_EQ(history.PlayheadAt(t0 + 50ms), 2205u);
    EXPECT_EQ(history.PlayheadAt(t0 + 250ms), 4410u); // never past what came

    history.Push(ramp.data() + 2 * 4410, 4410, t0 + 100ms);
    EXPECT_EQ(history.PlayheadAt(t0 + 100ms), 4410u);
    EXPECT_EQ(history.PlayheadAt(t0 + 150ms), 6615u);

    // A second at once (a view shown again while the sound was gathered): at most the lag behind.
    history.Push(ramp.data() + 2 * 8820, 35280, t0 + 150ms);
    EXPECT_EQ(history.PlayheadAt(t0 + 150ms), 44100u - CSampleHistory::kMaxLagFrames);

    // What the views draw ends at the play head.
    const auto shown = history.PlayheadAt(t0 + 150ms);
    std::vector<int16_t> latest;
    history.LatestInto(100, latest); // now is later than t0 + 150 ms, so the head is further on
    ASSERT_EQ(latest.size(), 200u);
    EXPECT_GE(latest[198], ramp[2 * (shown - 1)]);
    EXPECT_EQ(latest[198] - latest[0], 99);
}

// The meters follow the play head: a quarter-second fragment's peaks come due a frame period at
// a time, the next fragment's after them, and a stretch the play head is still in counts again.
TEST(SampleHistory, SourcePeaksComeDueAtThePaceOfSound)
{
    using namespace std::chrono_literals;
    CSampleHistory history;
    auto now = CSampleHistory::Clock::now();
    history.SetClock([&now] { return now; });
    const size_t step = CSampleHistory::kPeakStepFrames;
    // Each step of a fragment louder than the one before: 1000, 2000, … (the last one short).
    const auto fragment = [&](size_t frames, int base) {
        std::vector<int16_t> sound(2 * frames);
        for (size_t i = 0; i < frames; ++i)
            sound[2 * i] = sound[2 * i + 1] = int16_t(base + 1000 * int(i / step + 1) * (i % 2 ? 1 : -1));
        return sound;
    };
    float peak[2];
    bool clipped[2];
    const auto input = [&] {
        const bool passed = history.TakeSourcePeaks(peak, clipped);
        return passed ? int(std::lround(peak[0] * 32768)) : -1;
    };
    const std::vector<int16_t> first = fragment(11025, 0); // 6.25 steps
    history.NoteSourcePeaks(CSampleHistory::kInput, first.data(), 11025);
    EXPECT_EQ(input(), 1000);
    now += 20ms;
    EXPECT_EQ(input(), 1000); // still in the first step
    now += 30ms;
    EXPECT_EQ(input(), 2000); // the first step left behind, the second reached
    now += 150ms;
    EXPECT_EQ(input(), 6000); // steps 2 to 5 passed at once: their peak
    // The next fragment comes before the play head has left the first: its steps follow on.
    const std::vector<int16_t> second = fragment(2 * step, 20000);
    history.NoteSourcePeaks(CSampleHistory::kInput, second.data(), 2 * step);
    now += 40ms;
    EXPECT_EQ(input(), 7000); // the first fragment's short last step, not yet the second's
    now += 20ms;
    EXPECT_EQ(input(), 21000);
    now += 40ms;
    EXPECT_EQ(input(), 22000);
    EXPECT_EQ(peak[1], 0.0f);
    // All passed: nothing more, until sound comes again.
    now += 100ms;
    EXPECT_EQ(input(), 22000); // the last stretch was still under the play head at the last look
    EXPECT_EQ(input(), -1);

    // Four seconds at once (a view shown again, a server's late burst): the steps start no later
    // than the play head's greatest lag, so all of it has passed a second and that lag later;
    // full scale lights the clip light of its source alone.
    std::vector<int16_t> loud(2 * 44100, 100);
    loud[2 * 30000] = 32767;
    for (int i = 0; i < 4; ++i)
        history.NoteSourcePeaks(CSampleHistory::kSpeakers, loud.data(), 44100);
    now += 1s + std::chrono::milliseconds(1000 * CSampleHistory::kMaxLagFrames / CSampleHistory::kRate);
    ASSERT_TRUE(history.TakeSourcePeaks(peak, clipped));
    EXPECT_EQ(peak[0], 0.0f);
    EXPECT_TRUE(clipped[1]);
    EXPECT_FALSE(clipped[0]);
    EXPECT_FALSE(history.TakeSourcePeaks(peak, clipped));
}

// A fragment is drawn over the frames until the next one comes; once all of it is shown, a
// frame with nothing new draws nothing, and the meters hold between fragments instead of
// dipping and jumping back.
TEST_F(LiveViews, FramesWithNothingNewDrawNothing)
{
    ASSERT_NO_FATAL_FAILURE(ShowRecording());
    const PaintCounter wavePaints(&m_wave), statusPaints(&m_status);

    std::vector<int16_t> fragment(2 * 4410);
    for (size_t i = 0; i < fragment.size(); ++i)
        fragment[i] = int16_t(i % 40 < 20 ? 20000 : -20000);
    m_history.NoteSourcePeaks(CSampleHistory::kInput, fragment.data(), fragment.size() / 2);
    m_history.Push(fragment.data(), fragment.size() / 2);
    QTest::qWait(10 * CFramePacer::kFrameMs); // a tenth of a second of sound over ten frames
    const int drawn = wavePaints.m_nPaints;
    EXPECT_GE(drawn, 2);
    EXPECT_LE(drawn, 5);
    EXPECT_EQ(statusPaints.m_nPaints, 1);

    m_history.NoteSourcePeaks(CSampleHistory::kInput, fragment.data(), fragment.size() / 2);
    m_history.Push(fragment.data(), fragment.size() / 2); // as loud again: the meters stand still
    QTest::qWait(10 * CFramePacer::kFrameMs);
    EXPECT_GE(wavePaints.m_nPaints, drawn + 2);
    EXPECT_LE(wavePaints.m_nPaints, drawn + 5);
    EXPECT_EQ(statusPaints.m_nPaints, 1);
}

// A pause between words: the play head moves on through quiet sound, but the traces would not
// move a pixel, so nothing is drawn or sent to the screen until the sound comes back.
TEST_F(LiveViews, SoundTooQuietToMoveAPixelDrawsNothing)
{
    ASSERT_NO_FATAL_FAILURE(ShowRecording());
    const PaintCounter wavePaints(&m_wave);
    std::vector<int16_t> hush(2 * 4410);
    for (size_t i = 0; i < hush.size(); ++i)
        hush[i] = int16_t(i % 7 == 0 ? 40 : -30); // far below a pixel of 100 rows
    m_history.Push(hush.data(), hush.size() / 2);
    QTest::qWait(10 * CFramePacer::kFrameMs);
    EXPECT_LE(wavePaints.m_nPaints, 1); // at most the flat line once, if the last sound still showed

    const int before = wavePaints.m_nPaints;
    // A quarter second of it, drawn over several frames even on a machine too busy for some.
    std::vector<int16_t> voice(2 * 11025);
    for (size_t i = 0; i < voice.size(); ++i)
        voice[i] = int16_t(i % 40 < 20 ? 20000 : -20000);
    m_history.Push(voice.data(), voice.size() / 2);
    QTest::qWait(15 * CFramePacer::kFrameMs);
    EXPECT_GE(wavePaints.m_nPaints, before + 2);
}

// Sound pushed from another thread, as in a recording, faster than the frame rate: the views
// draw at most once a frame, and nothing once the sound stops.
TEST_F(LiveViews, SoundFasterThanTheFramesIsDrawnAtMostOnceAFrame)
{
    ASSERT_NO_FATAL_FAILURE(ShowRecording());
    const PaintCounter wavePaints(&m_wave), statusPaints(&m_status);

    // 5 ms blocks for 600 ms: 120 pushes, about 18 frames.
    std::vector<int16_t> block(2 * 220);
    std::thread sound([&] {
        for (int i = 0; i < 120; ++i) {
            block[0] = int16_t(i * 200); // every block moves the meters a little
            m_history.NoteSourcePeaks(CSampleHistory::kInput, block.data(), block.size() / 2);
            m_history.Push(block.data(), block.size() / 2);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 700)
        QTest::qWait(10);
    sound.join();
    const int most = int(clock.elapsed()) / CFramePacer::kFrameMs + 2;
    EXPECT_GE(wavePaints.m_nPaints, 5);
    EXPECT_LE(wavePaints.m_nPaints, most);
    EXPECT_GE(statusPaints.m_nPaints, 3);
    EXPECT_LE(statusPaints.m_nPaints, most);

    QTest::qWait(2 * CFramePacer::kFrameMs);
    const int settled = wavePaints.m_nPaints;
    QTest::qWait(8 * CFramePacer::kFrameMs);
    EXPECT_EQ(wavePaints.m_nPaints, settled);
}

// Sound in quarter-second fragments, as a recording delivers it: on the views' clock (the test's
// own, so no frame is missed by a busy machine) the waveform shows something new on every frame,
// at least 25 a second, and never more than a quarter second behind the sound.
TEST_F(LiveViews, TheWaveformMovesOnEveryFrameBetweenQuarterSecondFragments)
{
    static_assert(1000 / CFramePacer::kFrameMs >= 25);
    using namespace std::chrono_literals;
    auto now = CSampleHistory::Clock::now();
    m_history.SetClock([&now] { return now; });
    ASSERT_NO_FATAL_FAILURE(ShowRecording());
    const size_t fragment = 11025;
    std::vector<int16_t> sound(2 * fragment);
    uint64_t phase = 0;
    const auto deliver = [&] {
        for (size_t i = 0; i < fragment; ++i, ++phase) // 441 Hz, a different part on each frame
            sound[2 * i] = sound[2 * i + 1] = int16_t(20000 * std::sin(2 * M_PI * double(phase) / 100.3));
        m_history.Push(sound.data(), fragment);
    };
    deliver();
    QImage last = m_wave.grab().toImage();
    int moved = 0, frames = 0;
    for (auto t = 0ms; t < 2s; t += std::chrono::milliseconds(CFramePacer::kFrameMs)) {
        if (t / 250ms != (t - std::chrono::milliseconds(CFramePacer::kFrameMs)) / 250ms)
            deliver();
        now += std::chrono::milliseconds(CFramePacer::kFrameMs);
        ++frames;
        EXPECT_LE(m_history.Written() - m_history.Playhead(), CSampleHistory::kMaxLagFrames);
        const QImage shown = m_wave.grab().toImage();
        moved += shown != last;
        last = shown;
    }
    EXPECT_EQ(moved, frames);
    EXPECT_GE(moved, 2 * 25);
}

// Input and speakers each have a meter of their own, in the skin's accent, with a peak mark that
// waits before it falls and a clip light that stays lit for two seconds after full scale.
TEST_F(LiveViews, EachSourceHasItsOwnMeterWithPeakHoldAndClipLight)
{
    // On a dark panel, as every skin has it behind the status.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x10, 0x10, 0x14));
    m_status.setPalette(dark);
    m_status.setAutoFillBackground(true);
    ASSERT_NO_FATAL_FAILURE(ShowRecording());
    const QColor accent(0xFF, 0x00, 0xFF);
    m_status.SetAccent(accent);
    m_history.SetMixing(true);
    // Sound as a recording delivers it: a stretch every 20 ms, each source at its own peak.
    const auto feed = [&](int input, int speakers, int ms) {
        const int16_t block[2] = {0, 0};
        const int16_t in[2] = {int16_t(input), int16_t(input)}, out[2] = {int16_t(speakers), int16_t(speakers)};
        for (int t = 0; t < ms; t += 20) {
            m_history.NoteSourcePeaks(CSampleHistory::kInput, in, 1);
            m_history.NoteSourcePeaks(CSampleHistory::kSpeakers, out, 1);
            m_history.Push(block, 1);
            QTest::qWait(20);
        }
    };
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
    };
    // How far along its bar a meter is lit: columns in a bright colour (the track is grey, the
    // peak mark white).
    const auto lit = [&](const QImage& image, int source) {
        const QRect bar = m_status.MeterBar(source);
        int columns = 0;
        for (int x = bar.left() + 3; x < bar.right() - 3; ++x) {
            const QColor c = image.pixelColor(x, bar.center().y());
            columns += c.hsvSaturation() > 100 && c.value() > 100;
        }
        return double(columns) / (bar.width() - 6);
    };
    const auto red = [&](const QImage& image, int source) {
        return near(image.pixelColor(m_status.ClipLight(source).center()), QColor(0xFF, 0x30, 0x28));
    };

    feed(26000, 0, 200); // the input at −2 dBFS, the speakers silent
    QImage image = m_status.grab().toImage();
    EXPECT_GT(lit(image, 0), 0.7);
    EXPECT_LT(lit(image, 1), 0.05);
    EXPECT_TRUE(near(image.pixelColor(m_status.MeterBar(0).left() + 2, m_status.MeterBar(0).center().y()), accent));
    EXPECT_FALSE(red(image, 0) || red(image, 1));

    feed(0, 32767, 40); // the speakers touch full scale once, the input falls silent
    feed(0, 16000, 600);
    image = m_status.grab().toImage();
    EXPECT_LT(lit(image, 0), 0.2);
    EXPECT_GT(lit(image, 1), 0.45);
    EXPECT_LT(lit(image, 1), 0.65);
    EXPECT_TRUE(red(image, 1));
    EXPECT_FALSE(red(image, 0));
    // The input's peak mark still stands where it reached, the rest of its bar dark.
    const QRect in = m_status.MeterBar(0);
    const int mark = in.left() + int(in.width() * 26000.0 / 32768);
    bool marked = false;
    for (int x = mark - 3; x <= mark + 1; ++x)
        marked = marked || near(image.pixelColor(x, in.center().y()), QColor(0xF4, 0xF4, 0xF8));
    EXPECT_TRUE(marked);

    feed(0, 16000, 1800); // past the hold and the clip light's two seconds
    image = m_status.grab().toImage();
    EXPECT_LT(lit(image, 0), 0.05);
    EXPECT_FALSE(red(image, 1));

    // Without mixing there is no speakers' meter to light.
    m_history.SetMixing(false);
    feed(16000, 16000, 200);
    image = m_status.grab().toImage();
    EXPECT_GT(lit(image, 0), 0.4);
    EXPECT_LT(lit(image, 1), 0.05);
}

// A take of a set length says the time left beside its state; others say the state alone.
TEST(StatusView, ATakeOfASetLengthSaysTheTimeLeft)
{
    CSampleHistory history;
    CStatusView status(history, nullptr);
    status.SetState(CStatusView::State::Recording);
    EXPECT_EQ(status.StateText(), "Recording");
    status.SetLimit(3600);
    status.SetElapsed(10.4);
    EXPECT_EQ(status.StateText(), "Recording, 59:50 left");
    status.SetLimit(2 * 3600);
    status.SetState(CStatusView::State::Paused);
    EXPECT_EQ(status.StateText(), "Paused, 1:59:50 left");
    status.SetState(CStatusView::State::Stopped);
    EXPECT_EQ(status.StateText(), "Stopped");
}

// A notice longer than the view is shown a page at a time, and whole in the tip and in the
// sentence the status bar reads; the sentence gives the time and the space left of a take.
TEST(StatusView, ALongNoticeIsWholeInTheTipAndTheReport)
{
    CSampleHistory history;
    CStatusView status(history, nullptr);
    status.resize(250, 84);
    const QString notice = "Microphone 'USB Audio Device' is not connected; using 'Built-in Audio Analog Stereo'";
    status.SetNotice(notice);
    EXPECT_GT(status.Pages().size(), 1);
    EXPECT_EQ(status.toolTip(), notice);
    EXPECT_EQ(status.ReportText(), "Stopped. " + notice);
    status.SetState(CStatusView::State::Recording);
    status.SetElapsed(754);
    status.SetSpaceLeft(7800);
    EXPECT_EQ(status.ReportText(), "Recording, 12:34, 2 hours 10 minutes of space left. " + notice);
    status.SetNotice({});
    EXPECT_EQ(status.toolTip(), "");
    EXPECT_EQ(status.ReportText(), "Recording, 12:34, 2 hours 10 minutes of space left");
}

} // namespace
