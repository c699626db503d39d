#pragma once
#include <QImage>
#include <cstdint>

class QWidget;

// What a skin element needs from the skinned window it lives in.
class ISkinHost {
public:
    virtual ~ISkinHost() = default;
    virtual void ButtonClicked(int32_t position) = 0;
    virtual void OptionClicked(int32_t position) = 0;
    virtual void CheckClicked(int32_t position) = 0;
    virtual void SliderChanged(int32_t position, int32_t value) = 0;
    // The window's background in its client coordinates; null when the skin has none.
    virtual const QImage& OffscreenBackground() const = 0;

    // Takes pixels off what the current skin load may still hold; false, and the picture or
    // element is left out, when they do not fit.
    virtual bool TakePixels(qint64 pixels, const QString& what) = 0;

    // The host of an element: its parent window, when that is a skinned window.
    static ISkinHost* Of(const QWidget* element);
    // The nearest skinned window among the element's parents, however deep it sits.
    static ISkinHost* Above(const QWidget* element);
};
