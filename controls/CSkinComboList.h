#pragma once
#include "CSkinListCtrl.h"

class CSkinComboBox;

// The drop-down list of a skinned combo box: one column, one row selectable. A click hands the
// chosen row's text (empty below the last row) to its own combo box, which closes the list.
class CSkinComboList : public CSkinListCtrl {
    Q_OBJECT
public:
    CSkinComboList(QWidget* parent, CSkinComboBox& combo);

    void SetColumns() { setColumnWidth(0, contentsRect().width()); }
    void AddItem(const QString& text) { new QTreeWidgetItem(this, QStringList{text}); } // owned by the list
    void SetBorderColor(COLORREF colour) { m_crBorder = colour; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    CSkinComboBox& m_combo;
    COLORREF m_crBorder = 0;
};
