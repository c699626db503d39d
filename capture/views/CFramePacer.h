#pragma once
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Repaints a live view at 30 frames a second, and only while there is something to show: the
// view is running, visible and its window not minimised (a minimised window still counts as
// visible). Idle, it never wakes the program.
class CFramePacer : public QObject {
    Q_OBJECT
public:
    static constexpr int kFrameMs = 33;

    explicit CFramePacer(QWidget* view) : QObject(view), m_view(view)
    {
        m_timer.setInterval(kFrameMs);
        connect(&m_timer, &QTimer::timeout, this, &CFramePacer::frame);
        view->installEventFilter(this);
        Watch(view->window());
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
    // The clock started or stopped: the view is on screen and live, or no longer.
    void tickingChanged(bool ticking);

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange: Update(); break;
        case QEvent::ParentChange:
            // A view moved into another window (a floating waveform docked, or the reverse).
            if (object == m_view) {
                Watch(m_view->window());
                Update();
            }
            break;
        default: break;
        }
        return false;
    }

private:
    void Watch(QWidget* window)
    {
        if (window == m_watched)
            return;
        if (m_watched && m_watched != m_view)
            m_watched->removeEventFilter(this);
        m_watched = window;
        if (window != m_view)
            window->installEventFilter(this);
    }
    void Update()
    {
        const bool tick = m_bRunning && m_view->isVisible() && !m_view->window()->isMinimized();
        if (tick == m_timer.isActive())
            return;
        tick ? m_timer.start() : m_timer.stop();
        emit tickingChanged(tick);
    }

    QWidget* m_view;
    QPointer<QWidget> m_watched;
    QTimer m_timer;
    bool m_bRunning = false;
};
