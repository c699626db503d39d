/*
 * Keeps three colours and applies them in two ways: back and text go into the palette, which the
 * line edit paints with, while the border is drawn by hand over the finished field. Each setter
 * therefore ends in a repaint.
 */
#include "CSkinEdit.h"

#include <QPainter>

CSkinEdit::CSkinEdit(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setTextMargins(2, 0, 2, 0);
    ApplyColours();
}

// "No colour" (all bits set) reads as white, as the platform's brush of that value paints.
void CSkinEdit::SetBackColor(COLORREF colour)
{
    m_crBack = colour;
    ApplyColours();
}

void CSkinEdit::SetTextColor(COLORREF colour)
{
    m_crText = colour;
    ApplyColours();
}

void CSkinEdit::SetBorderColor(COLORREF colour)
{
    m_crBorder = colour;
    update();
}

void CSkinEdit::ApplyColours()
{
    QPalette pal = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, ToQColor(m_crBack));
        pal.setColor(group, QPalette::Window, ToQColor(m_crBack));
    }
    // The disabled group is left out, so a disabled field keeps the palette's own text colour.
    pal.setColor(QPalette::Active, QPalette::Text, ToQColor(m_crText));
    pal.setColor(QPalette::Inactive, QPalette::Text, ToQColor(m_crText));
    setPalette(pal);
    update();
}

void CSkinEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter p(this);
    p.setPen(ToQColor(m_crBorder));
    // An outline one pixel wide reaches one pixel past its rectangle's size, so it is drawn
    // smaller to stay inside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
