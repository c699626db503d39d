#pragma once
#include "CSkinElement.h"
#include "platform/Colour.h"
#include "platform/SkinRect.h"

#include <QImage>
#include <QWidget>

// A push button drawn from a four-image strip: normal, hover, down, disabled.
// Reports a click, on release inside, to the skinned window by its position.
// Check, option and combo drop buttons share this design and differ in what a click does.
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
    bool IsPressedLook() const { return m_bPressed && m_bPointerInside; }

    bool m_bChecked = false;
    bool m_bTwoState = false;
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

private:
    void Light(bool on);
    void KeyImages();

    QImage m_raw[4]; // the stretched slices before keying
    bool m_bPressed = false;
    bool m_bPointerInside = false;
};
