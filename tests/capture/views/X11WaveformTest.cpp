#include "capture/views/CFramePacer.h"
#include "capture/views/CSampleHistory.h"
#include "capture/views/CWaveformView.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>

namespace {

// On X11 the waveform goes to the server as rectangles. Beside it, a twin drawn through an image,
// as on every other platform: whatever the sound and settings, the screen must show the same.
class X11Waveform : public ::testing::Test {
protected:
    X11Waveform()
    {
        m_window.resize(460, 260);
        m_rect.Place(&m_window, false, QRect(10, 10, 200, 100), QString());
        m_image.Place(&m_window, false, QRect(240, 10, 200, 100), QString());
        m_image.FollowClock(m_rect.Pacer());
        // Both trace the same instant of the sound.
        m_history.SetClock([this] { return m_now; });
    }
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server";
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }
    // Both views as they are on the screen now, in device pixels.
    std::pair<QImage, QImage> Shown()
    {
        m_now += std::chrono::milliseconds(CFramePacer::kFrameMs);
        QTest::qWait(3 * CFramePacer::kFrameMs);
        return {Grab(m_rect), Grab(m_image)};
    }
    // What the screen shows of a view, as a user sees it: from the screen, with what covers it.
    static QImage Grab(const QWidget& view)
    {
        const QPoint at = view.mapToGlobal(QPoint());
        return view.screen()
            ->grabWindow(0, at.x(), at.y(), view.width(), view.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    void Both(const std::function<void(CWaveformView&)>& change)
    {
        change(m_rect);
        change(m_image);
    }
    void Push(double amplitude, double period, size_t frames)
    {
        std::vector<int16_t> sound(2 * frames);
        for (size_t i = 0; i < frames; ++i, ++m_phase) {
            sound[2 * i] = int16_t(amplitude * std::sin(2 * M_PI * double(m_phase) / period));
            sound[2 * i + 1] = int16_t(amplitude * (m_phase / 37 % 2 ? 1 : -1)); // a square wave
        }
        m_history.Push(sound.data(), frames);
    }

    CSampleHistory m_history;
    QWidget m_window;
    CWaveformView m_rect{m_history};
    CWaveformView m_image{m_history, true};
    uint64_t m_phase = 0;
    CSampleHistory::Clock::time_point m_now = CSampleHistory::Clock::now();
};

int Marked(const QImage& image, QColor background)
{
    int marked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            marked += image.pixelColor(x, y) != background;
    return marked;
}

TEST_F(X11Waveform, DrawsWhatTheImageDraws)
{
    // The flat lines of a view that is not recording, each channel moved from the centre.
    Both([](CWaveformView& v) {
        v.SetChannelOffset(0, -25);
        v.SetChannelOffset(1, 30);
        v.SetChannelColor(0, RGB(0x10, 0x80, 0xF0));
        v.SetBackColor(RGB(0x20, 0x08, 0x04));
        v.SetLive(false);
    });
    auto [rect, image] = Shown();
    ASSERT_FALSE(rect.isNull());
    EXPECT_EQ(rect, image);
    const int row = int(37.5 * m_window.devicePixelRatio()); // the first channel's line
    EXPECT_EQ(rect.pixelColor(rect.width() / 2, row), QColor(0x10, 0x80, 0xF0));
    EXPECT_EQ(rect.pixelColor(rect.width() / 2, row - 3), QColor(0x20, 0x08, 0x04));

    // Live sound, loud and quiet, fast and slow, at both ends of the divisor's range.
    Both([](CWaveformView& v) { v.SetLive(true); });
    for (const auto& [amplitude, period, divisor] :
         {std::tuple{30000.0, 100.3, 0}, std::tuple{30000.0, 7.0, 0}, std::tuple{2000.0, 41.0, 0},
          std::tuple{30000.0, 100.3, 12}}) {
        Both([divisor = divisor](CWaveformView& v) { v.SetDivisor(divisor); });
        Push(amplitude, period, 44100 / 4);
        std::tie(rect, image) = Shown();
        EXPECT_EQ(rect, image) << "amplitude " << amplitude << " period " << period << " divisor " << divisor;
        if (divisor == 0) {
            EXPECT_GT(Marked(rect, QColor(0x20, 0x08, 0x04)), 2 * rect.width()) << "amplitude " << amplitude << " period " << period;
        }
    }
}

// A view made larger, moved into a window of its own and back, or hidden and shown again draws
// itself anew at once, though no new sound comes.
TEST_F(X11Waveform, DrawsAnewWhenResizedMovedOrShownAgain)
{
    Both([](CWaveformView& v) { v.SetLive(true); });
    Push(20000.0, 60.0, 44100 / 2);
    m_rect.Place(&m_window, false, QRect(10, 10, 220, 140), QString());
    m_image.Place(&m_window, false, QRect(235, 10, 220, 140), QString());
    Both([](CWaveformView& v) { v.show(); });
    auto [rect, image] = Shown();
    EXPECT_EQ(rect.size(), QSize(220, 140) * m_window.devicePixelRatio());
    EXPECT_EQ(rect, image);

    m_rect.Place(&m_window, true, QRect(600, 400, 220, 140), QStringLiteral("Waveform"), &m_window);
    m_rect.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_rect));
    std::tie(rect, image) = Shown();
    EXPECT_EQ(rect, image);

    m_rect.Place(&m_window, false, QRect(10, 10, 220, 140), QString());
    m_rect.show();
    std::tie(rect, image) = Shown();
    EXPECT_EQ(rect, image);
    m_window.hide();
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    std::tie(rect, image) = Shown();
    EXPECT_EQ(rect, image);
}

} // namespace
