#pragma once
#include "CSkinElement.h"
#include "platform/Colour.h"

#include <QImage>
#include <QWidget>

// A bar filled from the left with copies of one segment image, the last one squeezed.
class CSkinProgress : public QWidget, public CSkinElement {
    Q_OBJECT
public:
    explicit CSkinProgress(QWidget* parent = nullptr);

    bool LoadSegmentBitmap(const QString& path);
    void SetPos(int32_t pos);
    void SetRangeMin(int32_t min);
    void SetRangeMax(int32_t max);
    void SetRange(int32_t min, int32_t max);
    void SetTransparentColor(COLORREF colour);

    int32_t m_nPos = 0;
    int32_t m_nMax = 100;
    int32_t m_nMin = 0;
    int m_nSegmentHeight = 0, m_nSegmentWidth = 0;
    COLORREF m_crTransparent = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_bmpSegmentRaw;
    QImage m_bmpSegment; // keyed
    QImage m_bmpBackground;
};
