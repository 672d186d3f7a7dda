#pragma once
// Where the Window menu's arrangements put the child windows.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace vq {

// Tiles n windows over the area. Horizontally: one above the other, each the
// full width (for more than three, in columns of such rows). Vertically: side
// by side, each the full height (for more than three, in rows of columns).
QList<QRect> TileWindows(int count, const QRect &area, bool horizontally);

// Places n minimised windows of one size along the bottom edge, left to
// right, starting a new row above when a row is full.
QList<QPoint> ArrangeIconPositions(int count, const QSize &area, const QSize &iconSize);

}  // namespace vq
