#pragma once
#include "CSkinElement.h"
#include "platform/Colour.h"

#include <QLineEdit>

// A single-line text field in the skin's colours, with a one-pixel frame.
class CSkinEdit : public QLineEdit, public CSkinElement {
    Q_OBJECT
public:
    explicit CSkinEdit(QWidget* parent = nullptr);

    void SetBackColor(COLORREF colour);
    void SetTextColor(COLORREF colour);
    void SetBorderColor(COLORREF colour);

    COLORREF m_crText = 0;
    COLORREF m_crBack = 0xFFFFFF;
    COLORREF m_crBorder = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyColours();
};
