/*
 * Reads a window's maximised and full-screen states from its _NET_WM_STATE property and sends
 * requests to add them, past Qt's own record. Both public functions look up the atoms anew on each
 * call, at one round trip per atom. Reading waits for the server's reply, while asking only sends
 * a message, so a read straight after it may still show the old state.
 */
#include "WindowManagerState.h"

#include "XConnection.h"

#include <QWidget>

#include <xcb/xcb.h>

namespace Vcl {

namespace {

struct StateAtoms
{
    quint32 state;
    quint32 maximisedHorizontally;
    quint32 maximisedVertically;
    quint32 fullScreen;
};

StateAtoms stateAtoms(xcb_connection_t* connection)
{
    return {internAtom(connection, "_NET_WM_STATE"),
            internAtom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ"),
            internAtom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"),
            internAtom(connection, "_NET_WM_STATE_FULLSCREEN")};
}

// A _NET_WM_STATE request to the window manager: add (1) up to two states.
void sendAdd(xcb_connection_t* connection, xcb_window_t window, quint32 state, quint32 first,
             quint32 second)
{
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = state;
    request.data.data32[0] = 1;
    request.data.data32[1] = first;
    request.data.data32[2] = second;
    request.data.data32[3] = 1; // from an application
    // The message names the window but goes to the root, where the window manager has selected the
    // two event masks below.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

} // namespace

std::optional<Qt::WindowStates> windowManagerStates(const QWidget* window)
{
    xcb_connection_t* connection = xConnection();
    if (!connection || !window->internalWinId())
        return std::nullopt;
    const StateAtoms atoms = stateAtoms(connection);
    // A missing property or reply gives an empty list, which comes out as WindowNoState, not as
    // nullopt.
    const QList<quint32> states =
        cardinalProperty(connection, xcb_window_t(window->internalWinId()), atoms.state, 64);
    Qt::WindowStates result = Qt::WindowNoState;
    // Both directions must be set: a window maximised only vertically does not count as maximised.
    if (states.contains(atoms.maximisedHorizontally) && states.contains(atoms.maximisedVertically))
        result |= Qt::WindowMaximized;
    if (states.contains(atoms.fullScreen))
        result |= Qt::WindowFullScreen;
    return result;
}

void askWindowManagerToAdd(const QWidget* window, Qt::WindowStates states)
{
    xcb_connection_t* connection = xConnection();
    if (!connection || !window->internalWinId())
        return;
    const StateAtoms atoms = stateAtoms(connection);
    const auto id = xcb_window_t(window->internalWinId());
    if (states & Qt::WindowFullScreen)
        sendAdd(connection, id, atoms.state, atoms.fullScreen, XCB_ATOM_NONE);
    // Both directions travel in one message, so the window manager can carry them out as one
    // change.
    if (states & Qt::WindowMaximized)
        sendAdd(connection, id, atoms.state, atoms.maximisedHorizontally,
                atoms.maximisedVertically);
}

} // namespace Vcl
