/*
 * Every value change triggers a repaint, however small the step.
 */
#include "platform/ValueBar.h"

namespace vq {

ValueBar::ValueBar(QWidget *parent) : QProgressBar(parent)
{
    connect(this, &QProgressBar::valueChanged, this, qOverload<>(&QWidget::update));
}

}  // namespace vq
