#pragma once
// Layout helpers of the two signalling windows: the pages of their tab
// control, placed in the design's twips, and grids sized to show every row.

#include <QPoint>
#include <QRect>

class QTabWidget;
class QWidget;

namespace vq {

class FlexGrid;

// The design places a tab's controls from the tab control's top left corner,
// tab strip included; a page begins below the strip.
constexpr int kTabPageLeft = 30;
constexpr int kTabPageTop = 380;
constexpr QRect OnTab(const QRect &twips)
{
    return QRect(twips.x() - kTabPageLeft, twips.y() - kTabPageTop, twips.width(), twips.height());
}

// A page of the tab control (its caption is set with the window's captions).
QWidget *AddTabPage(QTabWidget *tabs, const char *name);

// Places a grid at a point (twips) and sizes it to its columns and rows, so
// that every row shows without scrolling.
void FitGridToRows(FlexGrid *grid, const QPoint &twipsTopLeft);

}  // namespace vq
