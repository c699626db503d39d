/*
 * Makes a field, a drop button and a list act as one control. The button and the keyboard open the
 * list through ToggleDropDown, and a chosen row comes back through SelectItemText, which fills the
 * field and closes the list. m_bClosed holds the state for all of these paths. Keys typed in the
 * field or the list pass through eventFilter first, which is why the filter sits on both.
 */
#include "CSkinComboBox.h"

#include "SkinImage.h"

#include <QKeyEvent>
#include <algorithm>

// For a record of left 10, top 20, right 110, bottom 60 and an image of 16 by 18, the field is 10,
// 20, 94, 38 and the button 94, 19, 110, 39, one pixel taller at each end. The list starts at 40;
// only 20 pixels remain below that, less than the minimum of 50, so it ends at 90, beyond the
// record.
CSkinComboBox::Layout CSkinComboBox::ComputeLayout(const CRect& r, int w, int h)
{
    Layout out;
    out.edit = {r.left, r.top, r.right - w, r.top + h};
    out.button = {r.right - w, r.top - 1, r.right, r.top + h + 1};
    const int listTop = r.top + h + 2;
    const int bottom = r.bottom - listTop < 50 ? listTop + 50 : r.bottom;
    out.list = {r.left, listTop, r.right - 1, bottom};
    out.whole = {r.left, r.top, r.right, bottom};
    return out;
}

CSkinComboBox::CSkinComboBox(QWidget* parent, const CRect& record, const QString& strip) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(record.ToQRect());
    const QImage image = SkinImage::Load(strip);
    if (!image.isNull()) {
        // Without an image both sizes stay 0, and the field's right edge is the record's.
        m_nStripWidth = image.width() / 4;
        m_nStripHeight = image.height();
    }
    const Layout layout = ComputeLayout(record, m_nStripWidth, m_nStripHeight);
    m_rcEdit = layout.edit;
    m_rcButton = layout.button;
    m_rcList = layout.list;
    m_rcWhole = layout.whole;

    m_pButton = std::make_unique<CSkinComboButton>(parent, *this);
    m_pButton->LoadBitmapStrip(strip, m_rcButton);
    m_pButton->m_strName = QStringLiteral("COMBO_BTN");

    m_pEdit = std::make_unique<CSkinComboEdit>(parent);
    m_pEdit->setGeometry(m_rcEdit.ToQRect());
    m_pEdit->m_strName = QStringLiteral("COMBO_EDIT");

    // The list covers what lies below the box while open, so it comes last and stays on top.
    m_pList = std::make_unique<CSkinComboList>(parent, *this);
    m_pList->setGeometry(m_rcList.ToQRect());
    m_pList->m_strName = QStringLiteral("COMBO_LIST");

    // The keyboard reaches the box through its field; the drop button is for the mouse.
    m_pButton->setFocusPolicy(Qt::NoFocus);
    m_pButton->setAccessibleName(tr("Open the list"));
    m_pList->setFocusPolicy(Qt::NoFocus);
    m_pEdit->installEventFilter(this);
    m_pList->installEventFilter(this);
}

bool CSkinComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool openKey = key->key() == Qt::Key_F4 || (key->key() == Qt::Key_Down && key->modifiers() & Qt::AltModifier);
    if (watched == m_pEdit.get() && openKey) {
        OpenFromKeyboard();
        return true;
    }
    if (watched != m_pList.get())
        return QWidget::eventFilter(watched, event);
    // Return with no current row only closes the list and leaves the field's text alone.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (const QTreeWidgetItem* row = m_pList->currentItem())
            SelectItemText(row->text(0));
        else
            ToggleDropDown();
    } else if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || openKey) {
        if (IsOpen())
            ToggleDropDown();
    } else {
        return QWidget::eventFilter(watched, event);
    }
    // The keys handled above end the choice, so typing goes back to the field instead of staying
    // with a hidden list.
    m_pEdit->setFocus(Qt::OtherFocusReason);
    return true;
}

void CSkinComboBox::OpenFromKeyboard()
{
    if (!IsOpen())
        ToggleDropDown();
    // The row of what the field shows is where the arrows start.
    const QList<QTreeWidgetItem*> rows = m_pList->findItems(m_pEdit->text(), Qt::MatchExactly);
    // Text that matches no row starts at the first one. An empty list has no row to start on but
    // still gets the focus, so Escape reaches it.
    QTreeWidgetItem* row = !rows.isEmpty() ? rows.first() : m_pList->topLevelItem(0);
    if (row)
        m_pList->setCurrentItem(row);
    m_pList->setFocus(Qt::OtherFocusReason);
}

CSkinComboBox::~CSkinComboBox() = default;

void CSkinComboBox::FitListToRows()
{
    // Starts from the record's height each time, so repeated openings do not shrink the list
    // further.
    int height = m_rcList.Height();
    const int rows = m_pList->topLevelItemCount();
    const int row = rows > 0 ? m_pList->sizeHintForRow(0) : 0;
    const int frame = 2 * m_pList->frameWidth();
    // With 4 rows of 15, a frame of 2 and a height of 50, the 62 needed do not fit: 48 / 15 gives
    // 3 rows, so the height becomes 47. At least one row is kept, even if that exceeds the record.
    if (row > 0 && rows * row + frame > height)
        height = std::max(row, (height - frame) / row * row) + frame;
    // The bar first: the list's new range moves its thumb, which needs the bar's new height.
    if (CSkinScrollBar* bar = m_pList->ScrollBar())
        bar->resize(bar->width(), height);
    m_pList->resize(m_pList->width(), height);
}

void CSkinComboBox::ToggleDropDown()
{
    const bool open = m_bClosed;
    // Fitted at each opening, since rows or font may have changed while it was closed.
    if (open)
        FitListToRows();
    if (CSkinScrollBar* bar = m_pList->ScrollBar()) {
        bar->setVisible(open);
        bar->raise();
    }
    m_pList->setVisible(open);
    if (open) {
        // The list must cover the widgets below it, and the bar is raised once more so that it is
        // not left behind the list.
        m_pList->raise();
        if (CSkinScrollBar* bar = m_pList->ScrollBar())
            bar->raise();
    }
    m_bClosed = !m_bClosed;
}

void CSkinComboBox::SelectItemText(const QString& text)
{
    // Marked open first, so the toggle below closes the list even if it was closed already.
    m_bClosed = false;
    m_pEdit->setText(text);
    ToggleDropDown();
}
