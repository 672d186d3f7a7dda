#include "platform/InputBlocker.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace vq {

namespace {

constexpr int kModalRecheckMs = 20;

// Closes window once no modal window of another stands in its way (a window
// blocked by one refuses the request without a trace): after the event in
// hand has returned, and again until then.
void closeWhenFree(const QPointer<QWindow> &window, int afterMs)
{
    QTimer::singleShot(afterMs, window, [window] {
        if (!window)
            return;
        if (QWindow *modal = QGuiApplication::modalWindow(); modal && modal != window) {
            closeWhenFree(window, kModalRecheckMs);
            return;
        }
        window->close();
    });
}

}  // namespace

InputBlocker::InputBlocker(QObject *parent) : QObject(parent) {}

InputBlocker::~InputBlocker()
{
    setActive(false);
}

bool InputBlocker::holdsCloseRequest(const QWindow *window) const
{
    return window && std::any_of(heldCloses_.cbegin(), heldCloses_.cend(),
                                 [window](const QPointer<QWindow> &held) { return held == window; });
}

void InputBlocker::setActive(bool active)
{
    if (active == active_ || !QCoreApplication::instance())
        return;
    active_ = active;
    if (active) {
        QCoreApplication::instance()->installEventFilter(this);
        return;
    }
    QCoreApplication::instance()->removeEventFilter(this);
    // The close requests held meanwhile go now, each to its window.
    for (const QPointer<QWindow> &window : std::exchange(heldCloses_, {}))
        closeWhenFree(window, 0);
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
        if (!event->spontaneous())
            return false;
        if (auto *window = qobject_cast<QWindow *>(watched); window && !heldCloses_.contains(window))
            heldCloses_.append(window);
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

}  // namespace vq
