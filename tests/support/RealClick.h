#pragma once
// Presses and releases the left mouse button over a point of a widget as the
// user's mouse does. On X11 the pointer is moved and the button pressed and
// released through the X server with the XTEST extension (tests that link
// xcb and xcb-xtest define VQ_HAVE_XCB_XTEST), and each call returns once its
// last event has reached the program; on other platforms the events go to
// the widget's top-level window as the platform plugin would deliver them.

#include <QtTest>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if defined(VQ_HAVE_XCB_XTEST)
#include <xcb/xcb.h>
#include <xcb/xtest.h>
#endif

namespace vqtest {

#if defined(VQ_HAVE_XCB_XTEST)
// Whether a button press or release reached the program from the X server,
// as a core event or as an XInput 2 event (XI_ButtonPress 4, XI_ButtonRelease
// 5), which the platform plugin asks for where the server has it. It is seen
// as it comes, before a modal box that the press opened can keep it from its
// window.
class MouseArrival : public QAbstractNativeEventFilter {
public:
    explicit MouseArrival(bool release) : release_(release) { qApp->installNativeEventFilter(this); }
    ~MouseArrival() override { qApp->removeNativeEventFilter(this); }
    bool seen = false;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const uint8_t type = event->response_type & 0x7F;
        if (type == (release_ ? XCB_BUTTON_RELEASE : XCB_BUTTON_PRESS))
            seen = true;
        if (type == XCB_GE_GENERIC &&
            reinterpret_cast<const xcb_ge_generic_event_t *>(event)->event_type == (release_ ? 5 : 4))
            seen = true;
        return false;
    }

private:
    bool release_;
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
        MouseArrival arrival(release);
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
