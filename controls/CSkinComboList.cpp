/*
 * Turns a left-button release into a choice: the base class settles the selection first, then the
 * row's text goes to the combo box. The border is painted separately from the rows.
 */
#include "CSkinComboList.h"

#include "CSkinComboBox.h"

#include <QMouseEvent>
#include <QPainter>

CSkinComboList::CSkinComboList(QWidget* parent, CSkinComboBox& combo) : CSkinListCtrl(parent), m_combo(combo)
{
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // One pixel of frame in the edit field's colour, drawn in event().
    setFrameShape(QFrame::Box);
    setLineWidth(1);
}

void CSkinComboList::mouseReleaseEvent(QMouseEvent* event)
{
    CSkinListCtrl::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (!itemAt(event->position().toPoint()))
        clearSelection(); // below the last row: nothing chosen
    const QList<QTreeWidgetItem*> chosen = selectedItems();
    m_combo.SelectItemText(chosen.isEmpty() ? QString() : chosen.first()->text(0));
}

bool CSkinComboList::event(QEvent* e)
{
    // Only the frame's own paint event comes here; the rows are painted through the viewport, so
    // replacing this one leaves them intact.
    if (e->type() != QEvent::Paint)
        return CSkinListCtrl::event(e);
    QPainter p(this);
    p.setPen(ToQColor(m_crBorder));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    return true;
}
