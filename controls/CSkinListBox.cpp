#include "CSkinListBox.h"

#include <QAccessible>
#include <QPainter>
#include <QTimer>

CSkinListBox::CSkinListBox(QWidget* parent) : CSkinListCtrl(parent)
{
    setColumnCount(2);
    // Hidden, but what a screen reader names the columns by.
    setHeaderLabels({tr("Number"), tr("File")});
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void CSkinListBox::SetColumns()
{
    const int bar = ScrollBar() ? ScrollBar()->GetBarWidth() : 0;
    setColumnWidth(0, 35);
    // Never negative, however narrow the list is.
    setColumnWidth(1, std::max(0, contentsRect().width() - bar - 40));
}

void CSkinListBox::AddItem(const QString& text, const QVariant& data)
{
    auto* item = new QTreeWidgetItem(this); // owned by the list
    // The new row is already counted here, so the first one gets 1.
    item->setText(0, RowNumber(topLevelItemCount()));
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(1, text);
    item->setData(1, Qt::UserRole, data);
}

void CSkinListBox::RemoveSelectedItems()
{
    std::vector<std::pair<QString, QVariant>> kept;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = topLevelItem(i);
        if (!item->isSelected())
            kept.emplace_back(item->text(1), item->data(1, Qt::UserRole));
    }
    // Deletes the items, so what is kept had to be copied out first.
    clear();
    for (const auto& [text, data] : kept)
        AddItem(text, data);
    update();
}

void CSkinListBox::focusInEvent(QFocusEvent* event)
{
    if (!currentItem() && topLevelItemCount() > 0) {
        const int row = m_nLeftRow >= 0 && m_nLeftRow < topLevelItemCount() ? m_nLeftRow : topLevelItemCount() - 1;
        setCurrentItem(topLevelItem(row), 0, QItemSelectionModel::NoUpdate);
    }
    CSkinListCtrl::focusInEvent(event);
    viewport()->update();
    // The list's own focus is told after this; its current row's then, which a screen reader
    // reads.
    if (QAccessible::isActive())
        QTimer::singleShot(0, this, [this] {
            if (!hasFocus() || !currentItem())
                return;
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
            QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
            QAccessibleInterface* cell = table ? table->cellAt(indexOfTopLevelItem(currentItem()), 1) : nullptr;
            if (!cell)
                return;
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(list->indexOfChild(cell));
            QAccessible::updateAccessibility(&focus);
        });
}

void CSkinListBox::focusOutEvent(QFocusEvent* event)
{
    // Qt reads the current row as focused whether the list has the focus or not: a screen
    // reader that asks would find the focus in two places.
    m_nLeftRow = currentItem() ? indexOfTopLevelItem(currentItem()) : -1;
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    CSkinListCtrl::focusOutEvent(event);
    viewport()->update();
}

void CSkinListBox::paintEvent(QPaintEvent* event)
{
    CSkinListCtrl::paintEvent(event);
    if (!hasFocus())
        return;
    // Black under white dashes, as the buttons' ring: seen on a light skin and on a dark one.
    QPainter p(viewport());
    const QRectF ring = QRectF(viewport()->rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(ring);
    p.setPen(QPen(Qt::white, 2, Qt::DashLine));
    p.drawRect(ring);
}
