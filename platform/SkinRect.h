#pragma once
#include <QRect>
#include <algorithm>
#include <cstdint>
#include <limits>

// Left, top, right, bottom with right and bottom exclusive, as skins write them.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Skins may write any 32-bit numbers: the differences are taken wide and saturated.
    constexpr int Width() const { return Span(left, right); }
    constexpr int Height() const { return Span(top, bottom); }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    // QRect's right() is inclusive; build it from size so the pixels match.
    QRect ToQRect() const { return QRect(left, top, Width(), Height()); }
    // The part of this rectangle inside other; an empty result keeps its corner in other.
    constexpr CRect Clipped(const CRect& other) const
    {
        CRect r{std::clamp(left, other.left, other.right), std::clamp(top, other.top, other.bottom),
                std::clamp(right, other.left, other.right), std::clamp(bottom, other.top, other.bottom)};
        r.right = std::max(r.right, r.left);
        r.bottom = std::max(r.bottom, r.top);
        return r;
    }
    friend constexpr bool operator==(const CRect&, const CRect&) = default;

private:
    static constexpr int Span(int from, int to)
    {
        const int64_t d = int64_t(to) - int64_t(from);
        return int(std::clamp<int64_t>(d, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
};
