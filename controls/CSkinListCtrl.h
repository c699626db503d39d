#pragma once
#include "CSkinElement.h"
#include "CSkinScrollBar.h"
#include "platform/Colour.h"

#include <QTreeWidget>
#include <memory>

// What the skinned lists share: rows in the skin's colours (the selection too, never the system
// highlight), the skin's font, scrolling by whole rows, and a skinned scroll bar standing to the
// right of the list, which follows the list and drives it. The list's own scroll bars are off.
class CSkinListCtrl : public QTreeWidget, public CSkinElement {
    Q_OBJECT
public:
    explicit CSkinListCtrl(QWidget* parent);
    ~CSkinListCtrl() override;

    void SetNormalBackColor(COLORREF colour);
    void SetNormalTextColor(COLORREF colour);
    void SetSelBackColor(COLORREF colour);
    COLORREF SelBackColor() const { return m_crSelBack; }
    void SetSelTextColor(COLORREF colour);
    // Makes the bar from the seven images (track, up, up active, down, down active, thumb,
    // thumb active) and stands it to the right of the list, which gets narrower by its width.
    void SetScrollBitmaps(const QStringList& paths);
    CSkinScrollBar* ScrollBar() const { return m_wndScrollBar.get(); }

    COLORREF m_crSelText = 0, m_crSelBack = 0xFFFFFF, m_crNormalText = 0, m_crNormalBack = 0xFFFFFF;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ApplyColours();

    std::unique_ptr<CSkinScrollBar> m_wndScrollBar;
};
