#pragma once

// The connection to the X server that Qt's xcb platform talks through, and the atoms asked of
// it, for the few things the platform layer asks the X server itself.

#include <QList>
#include <QtGlobal>

struct xcb_connection_t;

namespace Vcl {

// Qt's X connection; nullptr before the application exists and where Qt talks to no X server
// (offscreen, Wayland).
xcb_connection_t* xConnection();

// The atom of this name, made if the server has none yet; XCB_ATOM_NONE (0) when the server
// gives no answer.
quint32 internAtom(xcb_connection_t* connection, const char* name);

// The 32-bit values of a window property (CARDINAL, ATOM, WINDOW), at most `most` of them;
// none where the window has no such property or the server does not answer.
QList<quint32> cardinalProperty(xcb_connection_t* connection, quint32 window, quint32 property,
                                quint32 most = 16);

} // namespace Vcl
