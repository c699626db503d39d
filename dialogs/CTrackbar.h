#pragma once
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSlider>

// A slider that says when the left mouse button lets go of it, as the settings dialog applies
// values then: after a drag, a click on the groove, or a click on the thumb alike; and after each
// move made with the keyboard. Other buttons move nothing the dialog sends.
class CTrackbar : public QSlider {
    Q_OBJECT
public:
    using QSlider::QSlider;

signals:
    void releasedCapture();

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_bLeftHeld = true;
        QSlider::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QSlider::mouseReleaseEvent(event);
        if (event->button() != Qt::LeftButton || !m_bLeftHeld)
            return;
        m_bLeftHeld = false;
        emit releasedCapture();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const int before = value();
        QSlider::keyPressEvent(event);
        if (value() != before)
            emit releasedCapture();
    }

private:
    bool m_bLeftHeld = false;
};
