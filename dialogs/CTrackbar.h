#pragma once
#include <QSlider>

// A slider that says when the mouse lets go of it, as the settings dialog applies values then:
// after a drag, a click on the groove, or a click on the thumb alike.
class CTrackbar : public QSlider {
    Q_OBJECT
public:
    using QSlider::QSlider;

signals:
    void releasedCapture();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QSlider::mouseReleaseEvent(event);
        emit releasedCapture();
    }
};
