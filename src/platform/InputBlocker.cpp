#include "platform/InputBlocker.h"

#include <QCoreApplication>
#include <QEvent>

namespace vq {

InputBlocker::InputBlocker(QObject *parent) : QObject(parent) {}

InputBlocker::~InputBlocker()
{
    setActive(false);
}

void InputBlocker::setActive(bool active)
{
    if (active == active_ || !QCoreApplication::instance())
        return;
    active_ = active;
    if (active)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

bool InputBlocker::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    case QEvent::Close:
        return event->spontaneous();
    default:
        return QObject::eventFilter(watched, event);
    }
}

}  // namespace vq
