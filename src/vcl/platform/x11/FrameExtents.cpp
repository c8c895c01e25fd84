#include "FrameExtents.h"

#include "XConnection.h"

#include <QDeadlineTimer>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

namespace Vcl {

namespace {

// _NET_FRAME_EXTENTS: left, right, top, bottom.
QMargins extentsFrom(const QList<quint32>& values)
{
    return QMargins(int(values[0]), int(values[2]), int(values[1]), int(values[3]));
}

} // namespace

QMargins requestFrameExtents(QWidget* window)
{
    xcb_connection_t* connection = xConnection();
    if (!connection)
        return {};
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    // No window manager announced: no frame.
    if (cardinalProperty(connection, root, internAtom(connection, "_NET_SUPPORTING_WM_CHECK"))
            .isEmpty())
        return {};
    // One that does not take the request (KWin in a Wayland session) would leave us waiting
    // for nothing: its frame is learnt once the window is shown.
    const xcb_atom_t requestAtom = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!cardinalProperty(connection, root, internAtom(connection, "_NET_SUPPORTED"), 1024)
             .contains(requestAtom))
        return {};

    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = requestAtom;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);

    // The answer is a property on our window, usually there within a millisecond
    // or two: the window is not shown before it comes, so look often. A window
    // manager that does not answer within a moment leaves us to learn the frame
    // once the window is shown.
    QDeadlineTimer deadline(500);
    do {
        const QList<quint32> values = cardinalProperty(connection, id, extents);
        if (values.size() == 4)
            return extentsFrom(values);
        QThread::usleep(500);
    } while (!deadline.hasExpired());
    return {};
}

QMargins currentFrameExtents(QWidget* window)
{
    xcb_connection_t* connection = xConnection();
    if (!connection || !window->windowHandle())
        return {};
    const QList<quint32> values = cardinalProperty(connection, xcb_window_t(window->winId()),
                                                   internAtom(connection, "_NET_FRAME_EXTENTS"));
    return values.size() == 4 ? extentsFrom(values) : QMargins();
}

bool windowManagerSetsFrameExtents(QWidget* window)
{
    xcb_connection_t* connection = xConnection();
    if (!connection || !window->windowHandle())
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    if (cardinalProperty(connection, root, internAtom(connection, "_NET_SUPPORTING_WM_CHECK"))
            .isEmpty())
        return false;
    return cardinalProperty(connection, root, internAtom(connection, "_NET_SUPPORTED"), 1024)
        .contains(internAtom(connection, "_NET_FRAME_EXTENTS"));
}

bool isFrameExtentsChange(const QByteArray& eventType, const void* message)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return false;
    xcb_connection_t* connection = xConnection();
    if (!connection)
        return false;
    // One connection for the whole run: the atom is asked for once.
    static const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    return reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == extents;
}

namespace {

// Qt places a logical coordinate at the device pixel qRound(logical * scale).
int toDevice(int logical, qreal scale)
{
    return qRound(logical * scale);
}

// The device size a window of this logical size ends up with. When it scales,
// Qt asks the window manager for sizes in steps of the scale rounded, counted
// from its unset base size (-1) scaled and rounded likewise; the window manager
// cuts a size down to such a step.
int deviceSize(int logical, qreal scale)
{
    const int size = toDevice(logical, scale);
    const int step = qRound(scale);
    if (step <= 1)
        return size;
    const int base = qRound(-scale);
    return size - (size - base) % step;
}

// The logical coordinate or size whose device value comes nearest to `device`.
template <typename ToDevice> int nearestLogical(qreal device, qreal scale, ToDevice toDevice)
{
    const int guess = qRound(device / scale);
    int best = guess;
    for (const int candidate : {guess - 1, guess + 1, guess + 2})
        if (qAbs(toDevice(candidate, scale) - device) < qAbs(toDevice(best, scale) - device))
            best = candidate;
    return best;
}

} // namespace

QSize screenDeviceSize(const QScreen* screen)
{
    const qreal scale = screen->devicePixelRatio();
    const QSize estimate(qRound(screen->geometry().width() * scale),
                         qRound(screen->geometry().height() * scale));
    xcb_connection_t* connection = xConnection();
    if (!connection || screen->virtualSiblings().size() != 1)
        return estimate;
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return QSize(root->width_in_pixels, root->height_in_pixels);
}

QRect clientRectForOuter(const QRectF& outer, const QMargins& frame, qreal scale)
{
    const int left = nearestLogical(outer.x() * scale + frame.left(), scale, toDevice);
    const int top = nearestLogical(outer.y() * scale + frame.top(), scale, toDevice);
    // Qt scales the size apart from the place: the far edge lands at the device
    // place plus the device size.
    const qreal right = (outer.x() + outer.width()) * scale - frame.right();
    const qreal bottom = (outer.y() + outer.height()) * scale - frame.bottom();
    return QRect(left, top, nearestLogical(right - toDevice(left, scale), scale, deviceSize),
                 nearestLogical(bottom - toDevice(top, scale), scale, deviceSize));
}

QRect outerRectForClient(const QRect& client, const QMargins& frame, qreal scale)
{
    const int left = toDevice(client.x(), scale) - frame.left();
    const int top = toDevice(client.y(), scale) - frame.top();
    const int width = toDevice(client.width(), scale) + frame.left() + frame.right();
    const int height = toDevice(client.height(), scale) + frame.top() + frame.bottom();
    return QRect(qRound(left / scale), qRound(top / scale), qRound(width / scale),
                 qRound(height / scale));
}

} // namespace Vcl
