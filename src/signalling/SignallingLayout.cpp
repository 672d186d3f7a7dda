/*
 * Tab pages and grid placement shared by the signalling windows.
 */
#include "signalling/SignallingLayout.h"

#include <QTabWidget>

#include "platform/FlexGrid.h"
#include "platform/Twips.h"

namespace vq {

QWidget *AddTabPage(QTabWidget *tabs, const char *name)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(name));
    tabs->addTab(page, QString());
    return page;
}

void FitGridToRows(FlexGrid *grid, const QPoint &twipsTopLeft)
{
    // The scroll bars are turned off before measuring so they take no room. The size then counts
    // every column, each row at row 0's height, and the frame on both sides.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int width = 0;
    for (int c = 0; c < grid->columnCount(); ++c)
        width += grid->columnWidth(c);
    const int frame = 2 * grid->frameWidth();
    grid->setGeometry(twips(twipsTopLeft.x()), twips(twipsTopLeft.y()), width + frame,
                      grid->rowCount() * grid->rowHeight(0) + frame);
}

}  // namespace vq
