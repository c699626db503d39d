#include "CWindowAccessibility.h"

#include "SkinAccessibility.h"
#include "controls/SkinAccessibleName.h"
#include "skinwnd/CSkinDialog.h"

#include <QAccessible>
#include <QCoreApplication>
#include <algorithm>

CWindowAccessibility::CWindowAccessibility(CSkinDialog& window, std::vector<std::pair<const char*, QKeySequence>> keyed)
    : m_window(window), m_keyed(std::move(keyed))
{
}

void CWindowAccessibility::Apply()
{
    for (const auto& button : m_window.m_arrButtons) {
        button->setAccessibleName(SkinAccessibility::NameOf(button->m_strName));
        // A button wholly under one drawn later is never seen, nor reached.
        button->m_bCovered = std::any_of(m_window.m_arrButtons.begin(), m_window.m_arrButtons.end(), [&](const auto& other) {
            return other->m_nIndex > button->m_nIndex && other->geometry().contains(button->geometry());
        });
        button->setFocusPolicy(button->m_bCovered ? Qt::NoFocus : Qt::TabFocus);
    }
    // Elements of a skin's own are named from their element names.
    const auto nameOf = [](const QString& element) {
        const QString known = SkinAccessibility::NameOf(element);
        return known.isEmpty() ? SkinAccessibleName::FromElementName(element) : known;
    };
    for (const auto& edit : m_window.m_arrEdits)
        edit->setAccessibleName(nameOf(edit->m_strName));
    for (const auto& list : m_window.m_arrLists) {
        list->setAccessibleName(nameOf(list->m_strName));
        if (CSkinScrollBar* bar = list->ScrollBar())
            bar->setAccessibleName(QCoreApplication::translate("CRecorderDlg", "Scroll %1").arg(list->accessibleName()));
    }
    for (const auto& combo : m_window.m_arrCombos) {
        const QString name = nameOf(combo->m_strName);
        combo->setAccessibleName(name);
        combo->m_pEdit->setAccessibleName(name);
        combo->m_pList->setAccessibleName(name);
        // Only the first box chooses something (the format); a box a skin adds beside it does
        // nothing, and a silent, empty Tab stop would only hold the user up.
        if (combo != m_window.m_arrCombos.front())
            combo->m_pEdit->setFocusPolicy(Qt::NoFocus);
    }
    CountTakes();
    ShowTakeRunning(m_bRunning);
    // The keys, in the tips of the buttons they press.
    for (const auto& [element, keys] : m_keyed)
        for (const auto& button : m_window.m_arrButtons)
            if (button->m_strName == QLatin1String(element) && !button->toolTip().isEmpty())
                button->setToolTip(QStringLiteral("%1 (%2)").arg(button->toolTip(), keys.toString(QKeySequence::NativeText)));

    // Tab goes the way a take is made: record, pause, stop, the format, the settings, the
    // bitrate, the takes, the fields, then minimise and close.
    std::vector<QWidget*> order;
    const auto add = [&order](QWidget* w) {
        if (w && w->focusPolicy() != Qt::NoFocus && std::find(order.begin(), order.end(), w) == order.end())
            order.push_back(w);
    };
    const auto button = [this](const char* name) -> QWidget* {
        for (const auto& b : m_window.m_arrButtons)
            if (b->m_strName == QLatin1String(name) && !b->m_bCovered)
                return b.get();
        return nullptr;
    };
    add(button("BUTTON_PLAY"));
    add(button("BUTTON_PAUSE"));
    add(button("BUTTON_STOP"));
    for (const auto& combo : m_window.m_arrCombos)
        add(combo->m_pEdit.get());
    add(button("BUTTON_EDIT1"));
    add(button("BUTTON_EDIT2"));
    for (const auto& list : m_window.m_arrLists)
        add(list.get());
    for (const auto& edit : m_window.m_arrEdits)
        add(edit.get());
    for (const auto& b : m_window.m_arrButtons)
        if (b->m_strName != QLatin1String("BUTTON_MINIMIZE") && b->m_strName != QLatin1String("BUTTON_EXIT"))
            add(b.get());
    add(button("BUTTON_MINIMIZE"));
    add(button("BUTTON_EXIT"));
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void CWindowAccessibility::CountTakes()
{
    if (m_window.m_arrLists.empty())
        return;
    // In the name, as a screen reader reads it on Tab before it goes on to the row.
    CSkinListBox& takes = *m_window.m_arrLists[0];
    const QString known = SkinAccessibility::NameOf(takes.m_strName);
    const QString name = known.isEmpty() ? SkinAccessibleName::FromElementName(takes.m_strName) : known;
    const int n = takes.topLevelItemCount();
    takes.setAccessibleName(n == 0   ? QCoreApplication::translate("CWindowAccessibility", "%1, none").arg(name)
                            : n == 1 ? QCoreApplication::translate("CWindowAccessibility", "%1, 1 take").arg(name)
                                     : QCoreApplication::translate("CWindowAccessibility", "%1, %2 takes").arg(name).arg(n));
}

void CWindowAccessibility::FocusRecord()
{
    for (const auto& button : m_window.m_arrButtons)
        if (button->m_strName == QLatin1String("BUTTON_PLAY") && !button->m_bCovered) {
            button->TakeKeyboardFocus();
            return;
        }
}

void CWindowAccessibility::ShowTakeRunning(bool running)
{
    m_bRunning = running;
    for (const auto& button : m_window.m_arrButtons) {
        if (button->m_strName != QLatin1String("BUTTON_PAUSE") && button->m_strName != QLatin1String("BUTTON_STOP"))
            continue;
        if (std::exchange(button->m_bIdle, !running) == !running || !QAccessible::isActive())
            continue;
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(button.get(), changed);
        QAccessible::updateAccessibility(&event);
    }
}
