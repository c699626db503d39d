/*
 * Paints a progress bar: the background under it, then as many segment copies as the position
 * fills. The position and range setters only store values and ask for a repaint; paintEvent works
 * out the fill afresh each time.
 */
#include "CSkinProgress.h"

#include "SkinImage.h"

#include <QPainter>

CSkinProgress::CSkinProgress(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool CSkinProgress::LoadSegmentBitmap(const QString& path)
{
    const QImage segment = SkinImage::Load(this, path);
    if (segment.isNull())
        return false;
    m_bmpSegmentRaw = segment;
    m_bmpSegment = SkinImage::Keyed(segment, m_crTransparent);
    m_nSegmentWidth = segment.width();
    m_nSegmentHeight = segment.height();
    update();
    return true;
}

void CSkinProgress::SetTransparentColor(COLORREF colour)
{
    m_crTransparent = colour;
    // Keys the raw picture again, since the keyed copy has already lost the pixels of the old
    // colour.
    m_bmpSegment = SkinImage::Keyed(m_bmpSegmentRaw, colour);
}

void CSkinProgress::SetPos(int32_t pos)
{
    // The minimum is applied last, so it wins when the range is inverted.
    m_nPos = std::max(std::min(pos, m_nMax), m_nMin);
    update();
}

void CSkinProgress::SetRangeMin(int32_t min)
{
    m_nMin = min;
    update();
}

void CSkinProgress::SetRangeMax(int32_t max)
{
    m_nMax = max;
    update();
}

void CSkinProgress::SetRange(int32_t min, int32_t max)
{
    m_nMin = min;
    m_nMax = max;
    update();
}

void CSkinProgress::paintEvent(QPaintEvent*)
{
    // A null result is asked for again at the next paint; a real one is kept.
    if (m_bmpBackground.isNull())
        m_bmpBackground = SkinImage::BackgroundUnder(this);
    QPainter p(this);
    if (!m_bmpBackground.isNull())
        p.drawImage(0, 0, m_bmpBackground);
    // Without a segment or with an empty range there is nothing to fill with.
    if (m_nSegmentWidth <= 0 || m_bmpSegment.isNull() || m_nMax <= m_nMin)
        return;
    const int64_t filled = int64_t(width()) * m_nPos / (int64_t(m_nMax) - m_nMin);
    // With 66 pixels to fill and a segment 20 wide, 3 copies are whole and the last is squeezed
    // into 6.
    const int64_t whole = filled / m_nSegmentWidth;
    const int rest = int(filled % m_nSegmentWidth);
    for (int64_t i = 0; i < whole; ++i)
        p.drawImage(int(i * m_nSegmentWidth), 0, m_bmpSegment);
    if (rest > 0)
        p.drawImage(QRect(int(whole * m_nSegmentWidth), 0, rest, m_nSegmentHeight), m_bmpSegment);
}
