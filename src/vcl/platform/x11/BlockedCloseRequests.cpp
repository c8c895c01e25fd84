/*
 * Picks close requests for windows behind the current modal one out of the raw xcb events,
 * swallows them and queues the handler on the window concerned. The constructor looks up the two
 * atoms the filter compares with, and the modal window is asked for afresh at each request.
 */
#include "BlockedCloseRequests.h"

#include "XConnection.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <xcb/xcb.h>

namespace Vcl {

BlockedCloseRequests::BlockedCloseRequests(Handler handler) : m_handler(std::move(handler))
{
    xcb_connection_t* connection = xConnection();
    if (!connection)
        return;
    m_protocolsAtom = internAtom(connection, "WM_PROTOCOLS");
    m_deleteWindowAtom = internAtom(connection, "WM_DELETE_WINDOW");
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
        // winId() would create a native window where there is none, so handle() is tested first.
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
    // The top bit marks an event sent with SendEvent: 0xA1 becomes 0x21, which is
    // XCB_CLIENT_MESSAGE (33).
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
            // The window may be destroyed before the queued call runs; the copied handler does not
            // depend on this filter still existing.
            if (target)
                handler(target);
        },
        Qt::QueuedConnection);
    return true;
}

} // namespace Vcl
