#pragma once
#include "CSkinElement.h"
#include "platform/Colour.h"

#include <QImage>
#include <QWidget>

// A slider drawn from a channel, a thumb and an active thumb. The channel is drawn up to the
// thumb's centre, so it doubles as a fill bar. Every drag step is reported to the window.
class CSkinSlider : public QWidget, public CSkinElement {
    Q_OBJECT
public:
    explicit CSkinSlider(QWidget* parent = nullptr);

    bool LoadChannelBitmap(const QString& path);
    // The slider takes the larger of the channel's and the thumb's size on each axis.
    bool LoadThumbBitmaps(const QString& path, const QString& activePath, bool masked);
    void SetRangeMin(int32_t min, bool redraw);
    void SetRangeMax(int32_t max, bool redraw);
    void SetRange(int32_t min, int32_t max, bool redraw);
    void SetPos(int32_t pos);
    int32_t GetPos() const { return m_nPos; }
    int32_t GetRangeMax() const { return m_nMax; }
    void ShowFocusRect(bool show, bool redraw);
    void SetVertical(bool vertical) { m_bVertical = vertical; }
    void SetTransparentColor(COLORREF colour) { m_crTransparent = colour; }
    void Enable(bool enable);
    void SetTipText(const QString& text, bool activate);

    // Centre pixel of the thumb for a position, and the position a centre pixel stands for.
    int PixelOfPos(int32_t pos) const;
    int32_t PosOfPixel(int pixel) const;

    int32_t m_nMax = 100;
    int32_t m_nMin = 0;
    int32_t m_nPos = 0;
    int32_t m_nPage = 20;
    int m_nWidth = 0, m_nHeight = 0;
    int m_nThumbWidth = 0, m_nThumbHeight = 0;
    int m_nChannelWidth = 0, m_nChannelHeight = 0;
    bool m_bVertical = false;
    bool m_bHasActiveThumb = false;
    bool m_bMaskedThumb = false;
    bool m_bHasThumb = false;
    bool m_bDragging = false;
    bool m_bShowFocusRect = true;
    bool m_bEnabled = true;
    bool m_bHasChannel = false;
    COLORREF m_crTransparent = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void DragTo(const QPoint& point);
    int Length() const { return m_bVertical ? m_nHeight : m_nWidth; }
    int ThumbLength() const { return m_bVertical ? m_nThumbHeight : m_nThumbWidth; }
    void SizeTo(int width, int height);

    QImage m_bmpChannel;
    QImage m_bmpThumb, m_bmpThumbActive; // keyed when masked
    QImage m_bmpBackground;              // the window's background under the slider, taken once
    bool m_bNeedBackground = true;
};
