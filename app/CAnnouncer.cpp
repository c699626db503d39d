/*
 * Speaks a message by renaming a one-pixel widget that takes neither mouse nor focus and then
 * hiding and showing it, so that even a repeated text appears anew; an empty message changes
 * nothing.
 */
#include "CAnnouncer.h"

#include <QAccessible>

CAnnouncer::CAnnouncer(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void CAnnouncer::Announce(const QString& message)
{
    if (message.isEmpty())
        return;
    m_strLast = message;
    ++m_nCount;
    setAccessibleName(message);
    hide();
    show();
    if (QAccessible::isActive()) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}
