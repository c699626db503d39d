#pragma once
#include <QEvent>
#include <QTimer>
#include <QWidget>

// Repaints a live view at 30 frames a second, and only while there is something to show: the
// view is running, visible and its window not minimised. Idle, it never wakes the program.
class CFramePacer : public QObject {
    Q_OBJECT
public:
    static constexpr int kFrameMs = 33;

    explicit CFramePacer(QWidget* view) : QObject(view), m_view(view)
    {
        m_timer.setInterval(kFrameMs);
        connect(&m_timer, &QTimer::timeout, this, &CFramePacer::Frame);
        view->installEventFilter(this);
    }

    void SetRunning(bool running)
    {
        m_bRunning = running;
        Update();
    }
    bool IsTicking() const { return m_timer.isActive(); }

signals:
    // Time for the view to repaint what moves.
    void frame();

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            Update();
        return false;
    }

private:
    void Update()
    {
        const bool tick = m_bRunning && m_view->isVisible();
        if (tick != m_timer.isActive())
            tick ? m_timer.start() : m_timer.stop();
    }
    void Frame()
    {
        if (m_view->window()->isMinimized())
            return;
        emit frame();
    }

    QWidget* m_view;
    QTimer m_timer;
    bool m_bRunning = false;
};
