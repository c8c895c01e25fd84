#include "ServerProbe.h"

#include "XConnection.h"

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdlib>

namespace Vcl {

ServerProbe::ServerProbe() : m_connection(xConnection()) {}

ServerProbe::~ServerProbe()
{
    if (m_asking)
        xcb_discard_reply(m_connection, m_question);
}

void ServerProbe::ask()
{
    if (!m_connection || m_asking)
        return;
    m_question = xcb_get_input_focus(m_connection).sequence;
    m_asking = true;
    xcb_flush(m_connection);
}

bool ServerProbe::answered()
{
    if (!m_connection)
        return true;
    if (!m_asking)
        return false;
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    // Only looks at what has come in; Qt's reader thread takes it off the wire.
    if (!xcb_poll_for_reply(m_connection, m_question, &reply, &error))
        return false;
    std::free(reply);
    std::free(error);
    m_asking = false;
    return true;
}

} // namespace Vcl
