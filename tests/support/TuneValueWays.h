#pragma once
// The ways a user changes the value of a tuning dialog's page, for window
// tests: the slider's wheel, keys, groove and drag, the up-down buttons and
// the value box's arrow keys. Keys reach a control only where it can take
// the keyboard focus, as from the keyboard.

#include <QtTest>

#include <QLineEdit>
#include <QSlider>
#include <QToolButton>

#include "platform/UpDown.h"
#include "support/SliderWays.h"
#include "testmode/TuneValuePage.h"

namespace vqtest {

enum class TuneWay { WheelUp, WheelDown, Left, Right, Up, Down, PageUp, PageDown, Home, End,
                     GrooveUp, GrooveDown, Drag, UpButton, DownButton, BoxUp, BoxDown };
constexpr int kTuneWays = int(TuneWay::BoxDown) + 1;

// A key pressed with the keyboard focus on target, where it can take it (a
// disabled control never has it).
inline void keyWithFocus(QWidget *target, Qt::Key key)
{
    target->setFocus();
    if (target->window()->focusWidget() == target)
        QTest::keyClick(target, key);
}

// Changes the page's value one way; a drag takes the handle to dragTarget.
inline void changeTuneValue(vq::TuneValuePage *page, TuneWay way, int dragTarget)
{
    QSlider *slider = page->SldValue;
    switch (way) {
    case TuneWay::WheelUp: wheel(slider, 1); break;
    case TuneWay::WheelDown: wheel(slider, -1); break;
    case TuneWay::Left: keyWithFocus(slider, Qt::Key_Left); break;
    case TuneWay::Right: keyWithFocus(slider, Qt::Key_Right); break;
    case TuneWay::Up: keyWithFocus(slider, Qt::Key_Up); break;
    case TuneWay::Down: keyWithFocus(slider, Qt::Key_Down); break;
    case TuneWay::PageUp: keyWithFocus(slider, Qt::Key_PageUp); break;
    case TuneWay::PageDown: keyWithFocus(slider, Qt::Key_PageDown); break;
    case TuneWay::Home: keyWithFocus(slider, Qt::Key_Home); break;
    case TuneWay::End: keyWithFocus(slider, Qt::Key_End); break;
    case TuneWay::GrooveUp: clickGroove(slider, true); break;
    case TuneWay::GrooveDown: clickGroove(slider, false); break;
    case TuneWay::Drag: dragTo(slider, dragTarget); break;
    case TuneWay::UpButton: QTest::mouseClick(page->updValue->upButton(), Qt::LeftButton); break;
    case TuneWay::DownButton: QTest::mouseClick(page->updValue->downButton(), Qt::LeftButton); break;
    case TuneWay::BoxUp: keyWithFocus(page->txtTuneValue, Qt::Key_Up); break;
    case TuneWay::BoxDown: keyWithFocus(page->txtTuneValue, Qt::Key_Down); break;
    }
}

}  // namespace vqtest
