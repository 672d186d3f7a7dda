#pragma once
// Window sizes and positions are designed in twips: 15 twips make one pixel
// at 96 dpi.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vq {

constexpr int kTwipsPerPixel = 15;

constexpr int twips(int t) { return (t >= 0 ? t + kTwipsPerPixel / 2 : t - kTwipsPerPixel / 2) / kTwipsPerPixel; }
constexpr int toTwips(int pixels) { return pixels * kTwipsPerPixel; }
inline QSize twipsSize(int width, int height) { return QSize(twips(width), twips(height)); }
inline QPoint twipsPoint(int x, int y) { return QPoint(twips(x), twips(y)); }
inline QRect twipsRect(int x, int y, int width, int height)
{
    return QRect(twips(x), twips(y), twips(width), twips(height));
}

}  // namespace vq
