#pragma once
#include "platform/Colour.h"

#include <QImage>
#include <QRegion>
#include <QString>
#include <optional>

class QWidget;

namespace SkinImage {

// Largest picture a skin may carry, per side.
inline constexpr int kMaxSide = 8192;
// What one skin load may hold in all: its pictures and its elements' areas, in pixels.
inline constexpr qint64 kMaxSkinPixels = 2 * qint64(kMaxSide) * kMaxSide;
// The most rectangles a shape cut by the see-through colour may have.
inline constexpr int kMaxOutlineRects = 32768;

// The picture in the file as RGB32, or a null image when it is missing, undecodable or too large;
// why, when given, then says which in a sentence for skin authors.
QImage Load(const QString& path, QString* why = nullptr);
// The same for an element of a skinned window, charged to that window's budget for the load.
QImage Load(const QWidget* element, const QString& path);

// The same picture with every pixel of the key colour made fully transparent.
QImage Keyed(const QImage& image, COLORREF key);

// The pixels of the picture that are not the key colour, as rows of runs (rows with the same runs
// share one band of rectangles); none when that takes more than kMaxOutlineRects rectangles.
// cut, when given, tells whether any pixel was the key.
std::optional<QRegion> KeptRegion(const QImage& image, COLORREF key, bool* cut = nullptr);

// The part of the host window's background that lies under the element, for elements that
// show the skin behind themselves. Null when the host has no background.
QImage BackgroundUnder(const QWidget* element);

} // namespace SkinImage
