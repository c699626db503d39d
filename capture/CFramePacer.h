#pragma once
#include "CSampleHistory.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

// Draws a live view when sound comes in, at most thirty frames a second, and only while there is
// something to show: the view is running, visible and its window not minimised. Nothing polls:
// between bursts of sound, and idle, it never wakes the program.
class CFramePacer : public QObject {
    Q_OBJECT
public:
    static constexpr int kFrameMs = 33;
    static constexpr int kMinimisedCheckMs = 250;

    CFramePacer(QWidget* view, const CSampleHistory& history);

    void SetRunning(bool running);
    // Running and shown: the view hears of new sound.
    bool IsTicking() const { return m_bActive; }
    // One more frame a frame from now, new sound or not: a meter still falling.
    void Again();

signals:
    // Time for the view to draw what moved.
    void frame();

protected:
    bool eventFilter(QObject*, QEvent* event) override;

private:
    void Update();
    void OnPushed();
    void Frame();

    QWidget* m_view;
    const CSampleHistory& m_history;
    QTimer m_timer; // the rest of a frame's time, when sound comes sooner
    QElapsedTimer m_sinceFrame;
    bool m_bRunning = false;
    bool m_bActive = false;
};
