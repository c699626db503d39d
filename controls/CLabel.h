#pragma once
#include "CSkinElement.h"
#include "platform/Colour.h"

#include <QFont>
#include <QImage>
#include <QWidget>

// A piece of text in the skin's face, size and colour, over the skin's own background.
class CLabel : public QWidget, public CSkinElement {
    Q_OBJECT
public:
    explicit CLabel(QWidget* parent = nullptr);

    void SetLabelText(const QString& text)
    {
        m_strLabelText = text;
        setAccessibleName(text);
    }
    const QString& LabelText() const { return m_strLabelText; }
    void SetLabelTextColor(COLORREF colour) { m_crTextColor = colour; }
    void SetLabelFace(const QString& face);
    // Points at 96 dots per inch: 10 points are 13 pixels high. Sizes from 1 to kMaxPoints are
    // taken; anything else gives the default size.
    void SetLabelPointSize(int points);
    static constexpr int kMaxPoints = 1000;

    QFont m_fontText;
    COLORREF m_crTextColor = 0xFFFFFF;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strLabelText;
    QImage m_bmpUnderLabel;
};
