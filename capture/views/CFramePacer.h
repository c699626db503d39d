#pragma once
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Repaints a live view at 25 frames a second, and only while there is something to show: the
// view is running, visible and its window not minimised (a minimised window still counts as
// visible). Idle, it never wakes the program. Views of one window share one clock (Follow), so
// each frame is drawn and sent to the screen once.
class CFramePacer : public QObject {
    Q_OBJECT
public:
    static constexpr int kFrameMs = 40;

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
    bool IsTicking() const { return m_bTicking; }
    // While lead ticks, its frames are this one's too, and this one's own timer rests.
    void Follow(const CFramePacer* lead)
    {
        if (m_lead)
            disconnect(m_lead, nullptr, this, nullptr);
        m_lead = lead;
        if (lead) {
            connect(lead, &CFramePacer::frame, this, [this] {
                if (m_bLed)
                    emit frame();
            });
            connect(lead, &CFramePacer::tickingChanged, this, &CFramePacer::Update);
            connect(lead, &QObject::destroyed, this, &CFramePacer::Update, Qt::QueuedConnection);
        }
        Update();
    }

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
        m_bLed = tick && m_lead && m_lead->IsTicking();
        const bool own = tick && !m_bLed;
        if (own != m_timer.isActive())
            own ? m_timer.start() : m_timer.stop();
        if (tick != m_bTicking)
            emit tickingChanged(m_bTicking = tick);
    }

    QWidget* m_view;
    QPointer<QWidget> m_watched;
    QPointer<const CFramePacer> m_lead;
    QTimer m_timer;
    bool m_bRunning = false;
    bool m_bTicking = false;
    bool m_bLed = false; // the lead's frames are this one's
};
