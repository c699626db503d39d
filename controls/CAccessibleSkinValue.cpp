/*
 * Tells assistive tools about three kinds of widget, working out which kind it has by a cast in
 * each method: first slider, then progress bar, and whatever is left counts as a scroll bar. The
 * role is settled once at construction, while the name, value and range are read from the widget
 * at each query, so they follow it without any notification here.
 */
#include "CAccessibleSkinValue.h"

#include "CSkinProgress.h"
#include "CSkinScrollBar.h"

#include <QAbstractItemView>
#include "CSkinSlider.h"
#include "SkinAccessibleName.h"

namespace {

QAccessible::Role RoleOf(const QWidget* widget)
{
    // A widget of some fourth kind would get the scroll bar role here and then be cast to
    // CSkinScrollBar unchecked by the value methods, so build this only for the three kinds.
    if (qobject_cast<const CSkinSlider*>(widget))
        return QAccessible::Slider;
    if (qobject_cast<const CSkinProgress*>(widget))
        return QAccessible::ProgressBar;
    return QAccessible::ScrollBar;
}

} // namespace

CAccessibleSkinValue::CAccessibleSkinValue(QWidget* widget) : QAccessibleWidget(widget, RoleOf(widget)) {}

void* CAccessibleSkinValue::interface_cast(QAccessible::InterfaceType t)
{
    // The value interface is a second base class, so the pointer must be adjusted by this cast
    // before it becomes a void pointer.
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString CAccessibleSkinValue::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        if (const auto* slider = qobject_cast<const CSkinSlider*>(widget()))
            return SkinAccessibleName::Of(slider, slider->m_strName);
        if (const auto* progress = qobject_cast<const CSkinProgress*>(widget()))
            return SkinAccessibleName::Of(progress, progress->m_strName);
        // An accessible name set on the bar wins over the translated default.
        return widget()->accessibleName().isEmpty() ? QCoreApplication::translate("CAccessibleSkinValue", "Scroll bar")
                                                    : widget()->accessibleName();
    }
    if (t == QAccessible::Value)
        return currentValue().toString();
    return QAccessibleWidget::text(t);
}

QVariant CAccessibleSkinValue::currentValue() const
{
    if (const auto* slider = qobject_cast<const CSkinSlider*>(widget()))
        return slider->GetPos();
    if (const auto* progress = qobject_cast<const CSkinProgress*>(widget()))
        return progress->m_nPos;
    return static_cast<const CSkinScrollBar*>(widget())->ListPosition();
}

void CAccessibleSkinValue::setCurrentValue(const QVariant& value)
{
    // Progress bars and scroll bars ignore the call: their value is read-only here.
    if (auto* slider = qobject_cast<CSkinSlider*>(widget()))
        slider->SetPos(value.toInt());
}

QVariant CAccessibleSkinValue::maximumValue() const
{
    if (const auto* slider = qobject_cast<const CSkinSlider*>(widget()))
        return slider->GetRangeMax();
    if (const auto* progress = qobject_cast<const CSkinProgress*>(widget()))
        return progress->m_nMax;
    return static_cast<const CSkinScrollBar*>(widget())->ListLimit();
}

QVariant CAccessibleSkinValue::minimumValue() const
{
    if (const auto* slider = qobject_cast<const CSkinSlider*>(widget()))
        return slider->m_nMin;
    if (const auto* progress = qobject_cast<const CSkinProgress*>(widget()))
        return progress->m_nMin;
    // A scroll bar's range runs from 0 to ListLimit.
    return 0;
}

QVariant CAccessibleSkinValue::minimumStepSize() const { return 1; }
