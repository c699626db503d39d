#include "CAccessibleSkinButton.h"

#include "CSkinButton.h"
#include "CSkinCheckButton.h"
#include "CSkinOptionButton.h"
#include "SkinAccessibleName.h"

namespace {

QAccessible::Role RoleOf(const CSkinButton* button)
{
    if (qobject_cast<const CSkinOptionButton*>(button))
        return QAccessible::RadioButton;
    if (qobject_cast<const CSkinCheckButton*>(button))
        return QAccessible::CheckBox;
    return QAccessible::Button;
}

} // namespace

CAccessibleSkinButton::CAccessibleSkinButton(CSkinButton* button) : QAccessibleWidget(button, RoleOf(button)) {}

CSkinButton* CAccessibleSkinButton::Button() const { return static_cast<CSkinButton*>(widget()); }

QString CAccessibleSkinButton::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: return SkinAccessibleName::Of(Button(), Button()->m_strName);
    case QAccessible::Description: return Button()->toolTip();
    default: return QAccessibleWidget::text(t);
    }
}

QAccessible::State CAccessibleSkinButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (Button()->m_bCovered) {
        state.invisible = true;
        state.offscreen = true;
    }
    // A push button that stays down (the pause button while paused) is a toggle button.
    if (role() != QAccessible::Button || Button()->m_bChecked) {
        state.checkable = true;
        state.checked = Button()->m_bChecked;
    }
    if (role() == QAccessible::Button && Button()->m_bChecked)
        state.pressed = true;
    if (Button()->m_bIdle)
        state.disabled = true;
    return state;
}

QStringList CAccessibleSkinButton::actionNames() const
{
    return Button()->isEnabled() ? QStringList{role() == QAccessible::Button ? pressAction() : toggleAction()}
                                 : QStringList{};
}

void CAccessibleSkinButton::doAction(const QString& action)
{
    if ((action == pressAction() || action == toggleAction()) && Button()->isEnabled())
        Button()->Press();
}

QStringList CAccessibleSkinButton::keyBindingsForAction(const QString& action) const
{
    return actionNames().contains(action) ? QStringList{QStringLiteral("Space")} : QStringList{};
}
