#include "CAccessibleStatusView.h"

#include "CStatusView.h"

CAccessibleStatusView::CAccessibleStatusView(CStatusView* view) : QAccessibleWidget(view, QAccessible::StatusBar) {}

QString CAccessibleStatusView::text(QAccessible::Text t) const
{
    const auto* view = static_cast<const CStatusView*>(widget());
    switch (t) {
    case QAccessible::Name: return view->ReportText();
    case QAccessible::Value: return view->ElapsedText();
    case QAccessible::Description: return QCoreApplication::translate("CStatusView", "Elapsed %1").arg(view->ElapsedText());
    default: return QAccessibleWidget::text(t);
    }
}
