/*
 * Builds the two arrow buttons of the up-down control, forwards each button's click as the
 * control's own UpClick or DownClick signal, and splits the control's height between the buttons
 * on every resize.
 */
#include "platform/UpDown.h"

#include <QToolButton>

namespace vq {

UpDown::UpDown(QWidget *parent) : QWidget(parent)
{
    const auto makeButton = [this](Qt::ArrowType arrow, const char *name) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        // Without focus, clicking an arrow leaves keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    up_ = makeButton(Qt::UpArrow, "UpButton");
    down_ = makeButton(Qt::DownArrow, "DownButton");
    connect(up_, &QToolButton::clicked, this, &UpDown::UpClick);
    connect(down_, &QToolButton::clicked, this, &UpDown::DownClick);
}

void UpDown::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower button takes the remainder, so a height of 21 gives 10 above and 11 below.
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace vq
