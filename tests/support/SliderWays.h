#pragma once
// The ways a user moves a slider with the mouse, for window tests: a wheel
// step over it, a click on its groove beside the handle, and a drag of the
// handle. Each event is sent straight to the slider.

#include <QtTest>

#include <cstdlib>
#include <QApplication>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

namespace vqtest {

// The slider's style option as the slider paints itself with it, the
// handle at `position`.
inline QStyleOptionSlider sliderOption(const QSlider *slider, int position)
{
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.subControls = QStyle::SC_None;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = slider->orientation();
    opt.maximum = slider->maximum();
    opt.minimum = slider->minimum();
    opt.tickPosition = slider->tickPosition();
    opt.tickInterval = slider->tickInterval();
    opt.upsideDown = slider->orientation() == Qt::Horizontal
                         ? slider->invertedAppearance() != (opt.direction == Qt::RightToLeft)
                         : !slider->invertedAppearance();
    opt.sliderPosition = position;
    opt.sliderValue = slider->value();
    opt.singleStep = slider->singleStep();
    opt.pageStep = slider->pageStep();
    if (slider->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    return opt;
}

inline QRect sliderRect(const QSlider *slider, QStyle::SubControl control, int position)
{
    const QStyleOptionSlider opt = sliderOption(slider, position);
    return slider->style()->subControlRect(QStyle::CC_Slider, &opt, control, slider);
}

inline QPoint handleCentre(QSlider *slider)
{
    return sliderRect(slider, QStyle::SC_SliderHandle, slider->sliderPosition()).center();
}

// One pixel along the slider towards its maximum, wherever the style puts it.
inline QPoint towardsMaximum(const QSlider *slider)
{
    const QPoint d = sliderRect(slider, QStyle::SC_SliderHandle, slider->maximum()).center() -
                     sliderRect(slider, QStyle::SC_SliderHandle, slider->minimum()).center();
    if (slider->orientation() == Qt::Horizontal)
        return QPoint(d.x() < 0 ? -1 : 1, 0);
    return QPoint(0, d.y() < 0 ? -1 : 1);
}

// `notches` steps of the mouse wheel over the slider, one event each:
// forwards (away from the user) for a positive count, back for a negative.
inline void wheel(QSlider *slider, int notches)
{
    const QPointF at = QRectF(slider->rect()).center();
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent event(at, slider->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider, &event);
    }
}

// A click on the groove halfway between the handle and the groove's end on
// the side of the maximum (up) or of the minimum: the slider moves by a page.
inline void clickGroove(QSlider *slider, bool up)
{
    const QRect groove = sliderRect(slider, QStyle::SC_SliderGroove, slider->sliderPosition());
    const QRect handle = sliderRect(slider, QStyle::SC_SliderHandle, slider->sliderPosition());
    const QPoint step = up ? towardsMaximum(slider) : -towardsMaximum(slider);
    QPoint at = groove.center();
    if (step.x() != 0)
        at.setX(step.x() > 0 ? (handle.right() + groove.right()) / 2 : (groove.left() + handle.left()) / 2);
    else
        at.setY(step.y() > 0 ? (handle.bottom() + groove.bottom()) / 2 : (groove.top() + handle.top()) / 2);
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, at);
}

// The left button pressed on the handle; returns where.
inline QPoint pressHandle(QSlider *slider)
{
    const QPoint at = handleCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, at);
    return at;
}

// With the button held, the mouse moves from `from` a pixel at a time until
// the slider's position reaches `value` or goes past it (at most the
// slider's length); returns where the mouse stopped.
inline QPoint moveHandleTo(QSlider *slider, QPoint from, int value)
{
    const int length = slider->orientation() == Qt::Horizontal ? slider->width() : slider->height();
    const bool up = value > slider->sliderPosition();
    const QPoint step = up ? towardsMaximum(slider) : -towardsMaximum(slider);
    QPoint at = from;
    for (int i = 0; i < length && slider->sliderPosition() != value; ++i) {
        if (up != (value > slider->sliderPosition()))
            break;  // gone past it
        at += step;
        const QPointF p(at);
        QMouseEvent move(QEvent::MouseMove, p, slider->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    return at;
}

// The handle dragged to `value` and released there.
inline void dragTo(QSlider *slider, int value)
{
    const QPoint at = moveHandleTo(slider, pressHandle(slider), value);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, at);
}

}  // namespace vqtest
