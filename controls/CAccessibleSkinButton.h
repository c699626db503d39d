#pragma once
#include <QAccessibleWidget>

class CSkinButton;

// A skinned button as a screen reader sees it: a push button (a check box or an option button
// with its checked state) named by the program, else by the skin's tip, with a press action
// that does what a click does.
class CAccessibleSkinButton : public QAccessibleWidget {
public:
    explicit CAccessibleSkinButton(CSkinButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

private:
    CSkinButton* Button() const;
};
