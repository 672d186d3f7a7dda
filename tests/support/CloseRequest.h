#pragma once
// Asks the window system to close a top-level window, as its close box
// does. On X11 this is the window manager's WM_DELETE_WINDOW message, sent
// to the window itself through the X server (tests that link xcb define
// VQ_HAVE_XCB); on other platforms the window's close through its platform
// window, which delivers the request at once as the window system's
// (spontaneous) close event, as the plugin does with a close box's click.
// Unlike a close box's, this request also reaches a window that a modal
// window blocks.

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if defined(VQ_HAVE_XCB)
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace vqtest {

#if defined(VQ_HAVE_XCB)
inline xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}
#endif

// True when the request went out; what the window makes of it is the test's.
inline bool requestClose(QWidget *window)
{
    if (!window || !window->windowHandle())
        return false;
#if defined(VQ_HAVE_XCB)
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *c = x11 ? x11->connection() : nullptr;
        if (!c)
            return false;
        xcb_client_message_event_t message;
        std::memset(&message, 0, sizeof message);
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = xcb_window_t(window->winId());
        message.type = internAtom(c, "WM_PROTOCOLS");
        message.data.data32[0] = internAtom(c, "WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
        xcb_flush(c);
        return true;
    }
#endif
    window->windowHandle()->close();
    return true;
}

}  // namespace vqtest
