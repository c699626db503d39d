#include "CLabel.h"

#include "SkinImage.h"

#include <QPainter>

CLabel::CLabel(QWidget* parent) : QWidget(parent)
{
    // Labels take the stock system font's look: bold.
    m_fontText.setBold(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CLabel::SetLabelFace(const QString& face)
{
    // Longer names do not fit the platform's face-name field either.
    m_fontText.setFamily(face.left(31));
}

void CLabel::SetLabelPointSize(int points)
{
    const int pixels = points >= 1 && points <= kMaxPoints ? (points * 96 + 36) / 72 : 0;
    if (pixels > 0)
        m_fontText.setPixelSize(pixels);
    else
        m_fontText.setPointSize(QFont().pointSize());
}

void CLabel::paintEvent(QPaintEvent*)
{
    if (m_bmpUnderLabel.isNull())
        m_bmpUnderLabel = SkinImage::BackgroundUnder(this);
    QPainter p(this);
    if (!m_bmpUnderLabel.isNull())
        p.drawImage(0, 0, m_bmpUnderLabel);
    p.setClipRect(rect());
    p.setFont(m_fontText);
    p.setPen(ToQColor(m_crTextColor));
    // Left and top aligned; lines break only where the text breaks them.
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, m_strLabelText);
}
