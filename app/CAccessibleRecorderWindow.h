#pragma once
#include <QAccessibleWidget>

// The recorder window as a screen reader sees it: an application's frame named by its title,
// with no description. As a dialog, Orca would read the skin's loose labels before every change
// it is told, so a state would be heard seconds late.
class CAccessibleRecorderWindow : public QAccessibleWidget {
public:
    explicit CAccessibleRecorderWindow(QWidget* window);
    QString text(QAccessible::Text t) const override;
};
