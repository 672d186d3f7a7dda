#pragma once
// Clicks where a user's mouse clicks, for window tests.

#include <QtTest>

#include <QWidget>

namespace vqtest {

// A click on a part of `area` that no control covers and no other window
// hides, as on the background of a window; false when there is none.
inline bool clickEmptyPart(QWidget *area)
{
    QWidget *top = area->window();
    for (int y = 2; y < area->height(); y += 4)
        for (int x = 2; x < area->width(); x += 4) {
            const QPoint at(x, y);
            if (top->childAt(area->mapTo(top, at)) != area)
                continue;
            QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, at);
            QCoreApplication::processEvents();
            return true;
        }
    return false;
}

}  // namespace vqtest
