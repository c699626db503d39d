/*
 * Gives the window the Window role and answers name and description itself; other texts fall
 * through to QAccessibleWidget.
 */
#include "CAccessibleRecorderWindow.h"

#include <QWidget>

CAccessibleRecorderWindow::CAccessibleRecorderWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

QString CAccessibleRecorderWindow::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: return widget()->windowTitle();
    case QAccessible::Description: return {};
    default: return QAccessibleWidget::text(t);
    }
}
