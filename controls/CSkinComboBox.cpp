#include "CSkinComboBox.h"

#include "SkinImage.h"

#include <algorithm>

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
}

CSkinComboBox::~CSkinComboBox() = default;

void CSkinComboBox::FitListToRows()
{
    int height = m_rcList.Height();
    const int rows = m_pList->topLevelItemCount();
    const int row = rows > 0 ? m_pList->sizeHintForRow(0) : 0;
    const int frame = 2 * m_pList->frameWidth();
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
    if (open)
        FitListToRows();
    if (CSkinScrollBar* bar = m_pList->ScrollBar()) {
        bar->setVisible(open);
        bar->raise();
    }
    m_pList->setVisible(open);
    if (open) {
        m_pList->raise();
        if (CSkinScrollBar* bar = m_pList->ScrollBar())
            bar->raise();
    }
    m_bClosed = !m_bClosed;
}

void CSkinComboBox::SelectItemText(const QString& text)
{
    m_bClosed = false;
    m_pEdit->setText(text);
    ToggleDropDown();
}
