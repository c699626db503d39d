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

    // The host of an element: its parent window, when that is a skinned window.
    static ISkinHost* Of(const QWidget* element);
};
