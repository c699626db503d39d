#pragma once
#include "platform/Colour.h"

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QAbstractItemView;

// The vertical scroll bar beside a skinned list, drawn from seven skin images: track, up arrow,
// down arrow and thumb, the last three each normal and active. It shows the list's scroll position
// (in rows) when the list asks, and drives the list by lines, pages and thumb drags.
class CSkinScrollBar : public QWidget {
    Q_OBJECT
public:
    explicit CSkinScrollBar(QWidget* parent = nullptr);

    // track, up, up active, down, down active, thumb, thumb active.
    void SetBarBitmaps(const QStringList& paths);
    void SetBarBackColor(COLORREF colour) { m_crBarBack = colour; }
    int GetBarWidth() const { return m_nBarWidth; }
    void SetOwnerList(QAbstractItemView* list) { m_pOwnerList = list; }
    // Re-reads the list's scroll position and redraws.
    void SyncToList();

    // Scroll position and limit of the list, in rows.
    int ListPosition() const;
    int ListLimit() const;

    // A mouse move the list or the window passes on, in this bar's coordinates.
    void PassedMove(const QPoint& point, Qt::MouseButtons buttons);

    QImage m_bmpBarThumb, m_bmpBarThumbActive, m_bmpUpArrow, m_bmpUpArrowActive, m_bmpDownArrow,
        m_bmpDownArrowActive, m_bmpTrack;
    COLORREF m_crBarBack = 0;
    QSize m_szUpArrow, m_szDownArrow, m_szThumb, m_szTrack;
    int m_nBarWidth = 0;
    bool m_bUpLit = false, m_bDownLit = false, m_bThumbLit = false;
    int m_nThumbTop = 0;
    double m_dPixelsPerLine = 0;
    // Timer 2: the 250 ms before an arrow held down repeats; timer 1: the 50 ms repeat.
    QTimer m_timerDelay, m_timerRepeat;

    QRect UpRect() const { return QRect(0, 0, m_szUpArrow.width(), m_szUpArrow.height()); }
    QRect DownRect() const;
    QRect ThumbRect() const { return QRect(0, m_nThumbTop, m_szThumb.width(), m_szThumb.height()); }

    void LineUp();
    void LineDown();
    void PageUp();
    void PageDown();
    // What timers 2 and 1 do when they run out.
    void OnDelay();
    void OnRepeat();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Move(const QPoint& point, Qt::MouseButtons buttons);
    void ClampThumb();

    QPointer<QAbstractItemView> m_pOwnerList;
};
