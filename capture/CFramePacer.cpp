#include "CFramePacer.h"

CFramePacer::CFramePacer(QWidget* view, const CSampleHistory& history)
    : QObject(view), m_view(view), m_history(history)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CFramePacer::Frame);
    connect(&history, &CSampleHistory::pushed, this, &CFramePacer::OnPushed);
    view->installEventFilter(this);
}

void CFramePacer::SetRunning(bool running)
{
    m_bRunning = running;
    Update();
}

bool CFramePacer::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        Update();
    return false;
}

void CFramePacer::Update()
{
    const bool active = m_bRunning && m_view->isVisible();
    if (active == m_bActive)
        return;
    m_bActive = active;
    if (active) {
        m_history.Arm();
        Again(); // a meter left high falls even with no sound to come
    } else
        m_timer.stop();
}

void CFramePacer::Again()
{
    if (m_bActive && !m_timer.isActive())
        m_timer.start(kFrameMs);
}

void CFramePacer::OnPushed()
{
    if (!m_bActive || m_timer.isActive())
        return; // not shown, or a frame is already due
    const qint64 wait = m_sinceFrame.isValid() ? kFrameMs - m_sinceFrame.elapsed() : 0;
    if (wait > 0)
        m_timer.start(int(wait));
    else
        Frame();
}

void CFramePacer::Frame()
{
    if (!m_bActive)
        return;
    if (m_view->window()->isMinimized()) {
        m_timer.start(kMinimisedCheckMs); // nothing to draw; look again now and then
        return;
    }
    // Asked before drawing: sound that comes in while the frame is drawn gets the next one.
    m_history.Arm();
    m_sinceFrame.start();
    emit frame();
}
