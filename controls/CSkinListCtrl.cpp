#include "CSkinListCtrl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

CSkinListCtrl::CSkinListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAllColumnsShowFocus(true); // the whole row is selected
    header()->setStretchLastSection(false); // columns are as wide as the skin says
    setMouseTracking(true);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    setFont(font);
    // The bar shows the scroll position whenever it changes, whatever changed it.
    const auto sync = [this] {
        if (m_wndScrollBar)
            m_wndScrollBar->SyncToList();
    };
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, sync);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, sync);
    ApplyColours();
}

CSkinListCtrl::~CSkinListCtrl() = default;

void CSkinListCtrl::SetNormalBackColor(COLORREF colour)
{
    m_crNormalBack = colour;
    ApplyColours();
}

void CSkinListCtrl::SetNormalTextColor(COLORREF colour)
{
    m_crNormalText = colour;
    ApplyColours();
}

void CSkinListCtrl::SetSelBackColor(COLORREF colour)
{
    m_crSelBack = colour;
    ApplyColours();
}

void CSkinListCtrl::SetSelTextColor(COLORREF colour)
{
    m_crSelText = colour;
    ApplyColours();
}

// The same colours whether the window is active or not: a skin has no inactive look.
void CSkinListCtrl::ApplyColours()
{
    QPalette pal = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, ToQColor(m_crNormalBack));
        pal.setColor(group, QPalette::Window, ToQColor(m_crNormalBack));
        pal.setColor(group, QPalette::Text, ToQColor(m_crNormalText));
        pal.setColor(group, QPalette::Highlight, ToQColor(m_crSelBack));
        pal.setColor(group, QPalette::HighlightedText, ToQColor(m_crSelText));
    }
    setPalette(pal);
    if (m_wndScrollBar)
        m_wndScrollBar->SetBarBackColor(m_crNormalBack);
}

void CSkinListCtrl::SetScrollBitmaps(const QStringList& paths)
{
    m_wndScrollBar = std::make_unique<CSkinScrollBar>(parentWidget());
    m_wndScrollBar->SetBarBitmaps(paths);
    m_wndScrollBar->SetOwnerList(this);
    m_wndScrollBar->SetBarBackColor(m_crNormalBack);
    const QRect r = geometry();
    const int w = m_wndScrollBar->GetBarWidth();
    setGeometry(r.x(), r.y(), r.width() - w, r.height());
    m_wndScrollBar->setGeometry(r.x() + r.width() - w, r.y(), w, r.height());
    m_wndScrollBar->setVisible(isVisibleTo(parentWidget()));
    m_wndScrollBar->SyncToList();
}

void CSkinListCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // Passed on as it came, so that lit parts of the bar go dark when the pointer is here.
    if (m_wndScrollBar)
        m_wndScrollBar->PassedMove(event->position().toPoint(), event->buttons());
    QTreeWidget::mouseMoveEvent(event);
}
