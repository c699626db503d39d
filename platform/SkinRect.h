#pragma once
#include <QRect>

// Left, top, right, bottom with right and bottom exclusive, as skins write them.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    // QRect's right() is inclusive; build it from size so the pixels match.
    QRect ToQRect() const { return QRect(left, top, Width(), Height()); }
    friend constexpr bool operator==(const CRect&, const CRect&) = default;
};
