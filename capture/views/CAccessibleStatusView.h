#pragma once
#include <QAccessibleWidget>

class CStatusView;

// The status view as a screen reader sees it: a status bar named by the take's state, its time,
// the space left and any error or notice ("Recording, 0:12, 2 hours of space left. No sound from
// Microphone"), the elapsed time as its value.
class CAccessibleStatusView : public QAccessibleWidget {
public:
    explicit CAccessibleStatusView(CStatusView* view);
    QString text(QAccessible::Text t) const override;
};
