/*
 * Computes geometry for tiling windows and lining up icons; it only returns rectangles and points
 * and moves nothing.
 */
#include "shell/WindowArrangement.h"

#include <cmath>

namespace vq {

QList<QRect> TileWindows(int count, const QRect &area, bool horizontally)
{
    QList<QRect> out;
    if (count <= 0 || area.isEmpty())
        return out;
    // Lines across the tiling direction, each holding some windows.
    const int lines = count <= 3 ? 1 : int(std::floor(std::sqrt(double(count))));
    const int perLineBase = count / lines;
    const int longer = count % lines;  // the last lines hold one more
    int placed = 0;
    for (int line = 0; line < lines; ++line) {
        const int inLine = perLineBase + (line >= lines - longer ? 1 : 0);
        for (int k = 0; k < inLine; ++k, ++placed) {
            if (horizontally) {
                // lines are columns; windows stacked within a column
                const int x0 = area.x() + area.width() * line / lines;
                const int x1 = area.x() + area.width() * (line + 1) / lines;
                const int y0 = area.y() + area.height() * k / inLine;
                const int y1 = area.y() + area.height() * (k + 1) / inLine;
                out << QRect(x0, y0, x1 - x0, y1 - y0);
            } else {
                // lines are rows; windows side by side within a row
                const int y0 = area.y() + area.height() * line / lines;
                const int y1 = area.y() + area.height() * (line + 1) / lines;
                const int x0 = area.x() + area.width() * k / inLine;
                const int x1 = area.x() + area.width() * (k + 1) / inLine;
                out << QRect(x0, y0, x1 - x0, y1 - y0);
            }
        }
    }
    return out;
}

QList<QPoint> ArrangeIconPositions(int count, const QSize &area, const QSize &iconSize)
{
    QList<QPoint> out;
    if (count <= 0 || iconSize.isEmpty())
        return out;
    // Icons fill rows from the bottom of the area upward, left to right; with width 500 and
    // 160-wide icons, 3 fit per row and icon 4 sits at column 1 of the second row up.
    const int perRow = std::max(1, area.width() / iconSize.width());
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int col = i % perRow;
        out << QPoint(col * iconSize.width(), area.height() - (row + 1) * iconSize.height());
    }
    return out;
}

}  // namespace vq
