#pragma once

// Whether the X server is answering right now. A paint must not begin while it
// is not: Qt's X backing store shares the window's picture with the server
// through shared memory and, before drawing over a part that the server may
// still be reading, waits for the server in a round trip. A server that is busy
// for a while (another client grabbing the whole screen) would hold up the
// thread, and with it the ticks, for as long.
//
// ask() sends the server the smallest request that has an answer; answered()
// collects the answer without waiting. Where Qt does not talk to an X server
// (offscreen, Wayland) every question counts as answered at once.

struct xcb_connection_t;

namespace Vcl {

class ServerProbe
{
public:
    ServerProbe();
    ~ServerProbe();
    ServerProbe(const ServerProbe&) = delete;
    ServerProbe& operator=(const ServerProbe&) = delete;

    // Asks, unless a question is already on its way.
    void ask();
    // Whether the question asked has been answered; an answered question is
    // used up, so the next answer needs the next ask().
    bool answered();

private:
    xcb_connection_t* m_connection = nullptr;
    unsigned m_question = 0;
    bool m_asking = false;
};

} // namespace Vcl
