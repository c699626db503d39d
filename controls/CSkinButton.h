#pragma once
#include "CSkinElement.h"
#include "platform/Colour.h"
#include "platform/SkinRect.h"

#include <QImage>
#include <QWidget>

// A push button drawn from a four-image strip: normal, hover, down, disabled.
// Reports a click, on release inside, to the skinned window by its position.
// Check, option and combo drop buttons share this design and differ in what a click does.
// Tab reaches it, Space and Return press it, and a ring that no skin can hide shows keyboard focus.
class CSkinButton : public QWidget, public CSkinElement {
    Q_OBJECT
public:
    explicit CSkinButton(QWidget* parent = nullptr);

    void SetTransparentColor(COLORREF colour);
    // Cuts the strip into its four images, each stretched to the rectangle, which also places the button.
    bool LoadBitmapStrip(const QString& path, const CRect& rect);
    void SetChecked(bool checked);
    void SetTipText(const QString& text, bool activate);

    // The image the button shows now.
    const QImage& CurrentImage() const;
    // Does what a click does: the keyboard's and the screen reader's press.
    void Press() { OnClick(); }
    // The focus ring is drawn: focus came from the keyboard.
    bool ShowsFocusRing() const { return hasFocus() && m_bKeyboardFocus; }
    // The focus came to it from the keyboard last time (it may be in a window behind a menu now).
    bool KeyboardFocused() const { return m_bKeyboardFocus; }
    // Takes the focus as the keyboard gives it (the button that had it before a skin switch).
    void TakeKeyboardFocus()
    {
        m_bKeyboardFocus = true;
        setFocus(Qt::TabFocusReason);
    }
    bool IsPressedLook() const { return m_bPressed && m_bPointerInside; }

    bool m_bChecked = false;
    bool m_bTwoState = false;
    // Lies wholly under another button of the skin: no tab stop, and hidden from screen readers.
    bool m_bCovered = false;
    // Does nothing now (Pause and Stop with no take): read as unavailable, drawn as ever.
    bool m_bIdle = false;
    bool m_bHover = false;
    QImage m_bmpNormal, m_bmpHover, m_bmpDown, m_bmpDisabled;
    COLORREF m_crTransparent = 0;

protected:
    // What a click does; the push button reports it to its window.
    virtual void OnClick();
    // Check and option buttons do not light up while checked.
    virtual bool HoverWhileChecked() const { return true; }

    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Light(bool on);
    void KeyImages();

    QImage m_raw[4]; // the stretched slices before keying
    bool m_bPressed = false;
    bool m_bPointerInside = false;
    bool m_bKeyboardFocus = false;
};
