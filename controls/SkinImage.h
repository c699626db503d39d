#pragma once
#include "platform/Colour.h"

#include <QImage>
#include <QRegion>
#include <QString>

class QWidget;

namespace SkinImage {

// Largest picture a skin may carry, per side.
inline constexpr int kMaxSide = 8192;

// The picture in the file as RGB32, or a null image when it is missing, undecodable or too large.
QImage Load(const QString& path);

// The same picture with every pixel of the key colour made fully transparent.
QImage Keyed(const QImage& image, COLORREF key);

// The pixels of the picture that are not the key colour, as rows of runs (rows with the same runs
// share one band of rectangles). cut, when given, tells whether any pixel was the key.
QRegion KeptRegion(const QImage& image, COLORREF key, bool* cut = nullptr);

// The part of the host window's background that lies under the element, for elements that
// show the skin behind themselves. Null when the host has no background.
QImage BackgroundUnder(const QWidget* element);

} // namespace SkinImage
