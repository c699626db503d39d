#pragma once
#include "CSkinListCtrl.h"

// A skinned list of numbered rows ("  1.", "  2.", …) with several rows selectable.
class CSkinListBox : public CSkinListCtrl {
    Q_OBJECT
public:
    explicit CSkinListBox(QWidget* parent);

    // Sets the two columns: the number, 35 pixels, right-aligned; the text, the rest.
    void SetColumns();
    // Appends a row numbered after the last; data rides along with it (for example a file's path).
    void AddItem(const QString& text, const QVariant& data = QVariant());
    // Keeps the rows that are not selected, in order, numbered again from 1.
    void RemoveSelectedItems();
    static QString RowNumber(int n) { return QStringLiteral("%1.").arg(QString::number(n), 3); }

protected:
    // Focus lands on a row (the last, when none was current), so that a screen reader reads it,
    // and a ring shows the list has it on every skin.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nLeftRow = -1; // the current row when the focus left
};
