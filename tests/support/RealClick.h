#pragma once
// Presses and releases the left mouse button over a point of a widget, or a
// key with modifiers, as the user's mouse and keyboard do. On X11 the pointer
// is moved and the button or keys pressed and released through the X server
// with the XTEST extension (tests that link xcb and xcb-xtest define
// VQ_HAVE_XCB_XTEST), and each call returns once its last event has reached
// the program; on other platforms the events go to the widget's top-level
// window as the platform plugin would deliver them.

#include <QtTest>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if defined(VQ_HAVE_XCB_XTEST)
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xtest.h>
#endif

namespace vqtest {

#if defined(VQ_HAVE_XCB_XTEST)
// How many input events of one kind reached the program from the X server,
// as a core event or as an XInput 2 event, which the platform plugin asks
// for where the server has it. It is seen as it comes, before a modal box
// that the event opened can keep it from its window.
class InputArrival : public QAbstractNativeEventFilter {
public:
    // coreType: XCB_BUTTON_PRESS and the like; xiType: the XInput 2 event of
    // the same kind (XI_KeyPress 2, XI_KeyRelease 3, XI_ButtonPress 4,
    // XI_ButtonRelease 5).
    InputArrival(uint8_t coreType, uint16_t xiType) : coreType_(coreType), xiType_(xiType)
    {
        qApp->installNativeEventFilter(this);
    }
    ~InputArrival() override { qApp->removeNativeEventFilter(this); }
    int seen = 0;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const uint8_t type = event->response_type & 0x7F;
        if (type == coreType_)
            ++seen;
        if (type == XCB_GE_GENERIC && reinterpret_cast<const xcb_ge_generic_event_t *>(event)->event_type == xiType_)
            ++seen;
        return false;
    }

private:
    uint8_t coreType_;
    uint16_t xiType_;
};

// The program's connection to the X server, or null on another platform.
inline xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The X key symbol of a letter, function or modifier key; 0 for others.
inline uint32_t x11KeySym(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return uint32_t('a' + (key - Qt::Key_A));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return 0xFFBE + uint32_t(key - Qt::Key_F1);  // XK_F1 onwards
    switch (key) {
    case Qt::Key_Shift: return 0xFFE1;    // XK_Shift_L
    case Qt::Key_Control: return 0xFFE3;  // XK_Control_L
    case Qt::Key_Alt: return 0xFFE9;      // XK_Alt_L
    default: return 0;
    }
}

// The key code that the server's keyboard mapping gives a key symbol; 0 when
// no key has it.
inline xcb_keycode_t x11KeyCode(xcb_connection_t *c, uint32_t keySym)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *mapping = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr);
    if (!mapping)
        return 0;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(mapping);
    const int perCode = mapping->keysyms_per_keycode;
    xcb_keycode_t found = 0;
    for (int i = 0; i < count * perCode && !found; ++i)
        if (syms[i] == keySym)
            found = xcb_keycode_t(setup->min_keycode + i / perCode);
    std::free(mapping);
    return found;
}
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
        xcb_connection_t *c = x11Connection();
        if (!c)
            return false;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const QPoint at = widget->mapToGlobal(pos) * widget->devicePixelRatio();
        InputArrival arrival(release ? XCB_BUTTON_RELEASE : XCB_BUTTON_PRESS, release ? 5 : 4);
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, int16_t(at.x()), int16_t(at.y()), 0);
        for (const bool down : {true, false})
            if (down ? press : release)
                xcb_test_fake_input(c, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, XCB_BUTTON_INDEX_1,
                                    XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
        return QTest::qWaitFor([&arrival] { return arrival.seen > 0; });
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

// A key pressed and released with modifiers held (Control, Shift, Alt), as
// the keyboard sends it to the window that has the input focus; elsewhere
// than on X11 to the focus widget, or the window when nothing has the focus.
// False when a key has no code on the X server's keyboard or the releases did
// not all reach the program.
inline bool realKeyClick(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
#if defined(VQ_HAVE_XCB_XTEST)
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        xcb_connection_t *c = x11Connection();
        if (!c)
            return false;
        QList<xcb_keycode_t> held;
        const std::pair<Qt::KeyboardModifier, Qt::Key> modifierKeys[] = {
            {Qt::ControlModifier, Qt::Key_Control}, {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::AltModifier, Qt::Key_Alt}};
        for (const auto &[modifier, modifierKey] : modifierKeys)
            if (modifiers & modifier)
                held << x11KeyCode(c, x11KeySym(modifierKey));
        held << x11KeyCode(c, x11KeySym(key));
        if (held.contains(xcb_keycode_t(0)))
            return false;
        InputArrival arrival(XCB_KEY_RELEASE, 3);
        for (xcb_keycode_t code : held)
            xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        for (qsizetype i = held.size() - 1; i >= 0; --i)
            xcb_test_fake_input(c, XCB_KEY_RELEASE, held[i], XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
        return QTest::qWaitFor([&arrival, &held] { return arrival.seen >= held.size(); });
    }
#endif
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window->window() ? focus : window, key, modifiers);
    return true;
}

}  // namespace vqtest
