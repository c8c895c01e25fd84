/*
 * Catches, on X11, the window manager's request to close a top-level window while another window
 * is modal, and passes that window to a handler. The constructor looks up the two atoms that
 * identify such a request and installs the event filter; the filter checks each native event and
 * queues the handler.
 */
#include "BlockedCloseRequests.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace Vcl {

namespace {

quint32 internAtom(xcb_connection_t* connection, const char* name)
{
    // The 0 asks the server to create the atom if it does not exist yet. The reply is allocated by
    // xcb and must be freed here.
    const auto cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const quint32 atom = reply ? reply->atom : quint32(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

BlockedCloseRequests::BlockedCloseRequests(Handler handler) : m_handler(std::move(handler))
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    m_protocolsAtom = internAtom(x11->connection(), "WM_PROTOCOLS");
    m_deleteWindowAtom = internAtom(x11->connection(), "WM_DELETE_WINDOW");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

BlockedCloseRequests::~BlockedCloseRequests()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

QWindow* BlockedCloseRequests::blockedWindow(quint32 id)
{
    QWindow* modal = QGuiApplication::modalWindow();
    if (!modal)
        return nullptr;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        // handle() is tested first because winId() would create a native window for one that has
        // none.
        if (window != modal && window->handle() && window->winId() == id)
            return window;
    }
    return nullptr;
}

bool BlockedCloseRequests::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || m_deleteWindowAtom == XCB_ATOM_NONE)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client, as these requests are, so it is masked
    // off before comparing.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(message);
    if (request->format != 32 || request->type != m_protocolsAtom ||
        request->data.data32[0] != m_deleteWindowAtom)
        return false;
    QWindow* window = blockedWindow(request->window);
    if (!window)
        return false;
    // Handled from the event loop, not from inside the window system's event.
    QMetaObject::invokeMethod(
        window,
        [handler = m_handler, target = QPointer<QWindow>(window)] {
            // The window may be destroyed before the queued call runs.
            if (target)
                handler(target);
        },
        Qt::QueuedConnection);
    return true;
}

} // namespace Vcl
