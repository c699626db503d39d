#pragma once
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

// A skinned slider, progress bar or list scroll bar as a screen reader sees it: its role, a name,
// and its value within its range (a slider's can be set).
class CAccessibleSkinValue : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit CAccessibleSkinValue(QWidget* widget);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;
};
