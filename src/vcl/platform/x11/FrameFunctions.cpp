#include "FrameFunctions.h"

#include "XConnection.h"

#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace Vcl {

namespace {

// The Motif window manager hints: five 32-bit values, of which the first says which of the
// others count and the second lists the functions the frame offers. With "all" among them,
// the others listed are the ones it does not offer.
using MotifHints = std::array<quint32, 5>;
constexpr quint32 hintsFunctions = 1u << 0;
constexpr quint32 functionAll = 1u << 0;
constexpr quint32 functionResize = 1u << 1;
constexpr quint32 functionMove = 1u << 2;
constexpr quint32 functionMinimize = 1u << 3;
constexpr quint32 functionMaximize = 1u << 4;
constexpr quint32 functionClose = 1u << 5;
constexpr quint32 everyFunction =
    functionResize | functionMove | functionMinimize | functionMaximize | functionClose;

// The functions the hints offer, each as its own flag.
quint32 offeredFunctions(const MotifHints& hints)
{
    if (!(hints[0] & hintsFunctions))
        return everyFunction;
    if (hints[1] & functionAll)
        return everyFunction & ~hints[1];
    return hints[1] & everyFunction;
}

// A window property's value where it is of `type`, at most `longs` 32-bit units of it; empty
// where the window has none of that type; nothing when the server does not answer.
std::optional<QByteArray> readProperty(xcb_connection_t* connection, xcb_window_t window,
                                       quint32 atom, quint32 type, quint32 longs)
{
    const auto cookie = xcb_get_property(connection, 0, window, atom, type, 0, longs);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return std::nullopt;
    QByteArray value;
    if (reply->type == type)
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

void writeHints(xcb_connection_t* connection, xcb_window_t window, quint32 atom,
                const QByteArray& hints)
{
    if (hints.isEmpty())
        xcb_delete_property(connection, window, atom);
    else
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom, atom, 32,
                            quint32(hints.size() / 4), hints.constData());
    xcb_flush(connection);
}

// The name the window manager gives itself, as EWMH has it published.
QByteArray windowManagerName(xcb_connection_t* connection)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    const quint32 check = internAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    const quint32 name = internAtom(connection, "_NET_WM_NAME");
    const quint32 utf8 = internAtom(connection, "UTF8_STRING");
    if (!screen || check == XCB_ATOM_NONE || name == XCB_ATOM_NONE)
        return {};
    const QByteArray supporting =
        readProperty(connection, screen->root, check, XCB_ATOM_WINDOW, 1).value_or(QByteArray());
    if (supporting.size() != sizeof(xcb_window_t))
        return {};
    xcb_window_t window = 0;
    std::memcpy(&window, supporting.constData(), sizeof window);
    return readProperty(connection, window, name, utf8, 64).value_or(QByteArray());
}

// KWin lets no one close a window whose hints withhold close, task bars and window lists
// included; but their Close, and a session's end, must still reach the program. There the
// close box stays.
bool closeFromOutsideNeedsCloseBox(xcb_connection_t* connection)
{
    return windowManagerName(connection) == "KWin";
}

} // namespace

void FrameFunctions::withholdForBlocked()
{
    xcb_connection_t* connection = xConnection();
    if (m_own || !connection || !m_window->internalWinId())
        return;
    const auto window = xcb_window_t(m_window->internalWinId());
    const quint32 atom = internAtom(connection, "_MOTIF_WM_HINTS");
    // The hints as stored (empty where the window has none), 32-bit values.
    std::optional<QByteArray> own =
        atom == XCB_ATOM_NONE
            ? std::nullopt
            : readProperty(connection, window, atom, atom, std::tuple_size_v<MotifHints>);
    if (!own)
        return;
    MotifHints hints{};
    std::memcpy(hints.data(), own->constData(),
                std::min<size_t>(size_t(own->size()), sizeof hints));
    hints[0] |= hintsFunctions;
    quint32 withheld = functionMove | functionResize;
    if (!closeFromOutsideNeedsCloseBox(connection))
        withheld |= functionClose;
    hints[1] = offeredFunctions(hints) & ~withheld;
    writeHints(connection, window, atom,
               QByteArray(reinterpret_cast<const char*>(hints.data()), sizeof hints));
    m_own = std::move(own);
    m_windowId = window;
    m_atom = atom;
}

void FrameFunctions::restore()
{
    if (!m_own)
        return;
    xcb_connection_t* connection = xConnection();
    if (connection && m_window->internalWinId() == m_windowId)
        writeHints(connection, m_windowId, m_atom, *m_own);
    m_own.reset();
}

} // namespace Vcl
