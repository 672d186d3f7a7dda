#pragma once
// Presses and releases the left mouse button over a point of a widget as the
// user's mouse does. On X11 the pointer is moved and the button pressed and
// released through the X server with the XTEST extension (tests that link
// xcb and xcb-xtest define VQ_HAVE_XCB_XTEST), and each call returns once its
// last event has reached the program; on other platforms the events go to
// the widget's top-level window as the platform plugin would deliver them.

#include <QtTest>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if defined(VQ_HAVE_XCB_XTEST)
#include <xcb/xcb.h>
#include <xcb/xtest.h>
#endif

namespace vqtest {

#if defined(VQ_HAVE_XCB_XTEST)
// Whether a mouse event of a type reached a top-level window of the program.
class MouseArrival : public QObject {
public:
    explicit MouseArrival(QEvent::Type type) : type_(type) { qApp->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == type_ && watched->isWindowType())
            seen = true;
        return false;
    }

private:
    QEvent::Type type_;
};
#endif

// The press, the release or both (the release at once after the press) of
// the left button at a point of the widget, its centre unless given. False
// when the events did not reach the program.
inline bool realButton(QWidget *widget, QPoint pos, bool press, bool release)
{
    if (pos.isNull())
        pos = widget->rect().center();
#if defined(VQ_HAVE_XCB_XTEST)
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *c = x11 ? x11->connection() : nullptr;
        if (!c)
            return false;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const QPoint at = widget->mapToGlobal(pos) * widget->devicePixelRatio();
        MouseArrival arrival(release ? QEvent::MouseButtonRelease : QEvent::MouseButtonPress);
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, int16_t(at.x()), int16_t(at.y()), 0);
        for (const bool down : {true, false})
            if (down ? press : release)
                xcb_test_fake_input(c, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, XCB_BUTTON_INDEX_1,
                                    XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
        return QTest::qWaitFor([&arrival] { return arrival.seen; });
    }
#endif
    QWidget *top = widget->window();
    QTest::mouseEvent(press && release ? QTest::MouseClick : press ? QTest::MousePress : QTest::MouseRelease,
                      top->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(top, pos));
    return true;
}

inline bool realPress(QWidget *widget, QPoint pos = {}) { return realButton(widget, pos, true, false); }
inline bool realRelease(QWidget *widget, QPoint pos = {}) { return realButton(widget, pos, false, true); }
inline bool realClick(QWidget *widget, QPoint pos = {}) { return realButton(widget, pos, true, true); }

}  // namespace vqtest
