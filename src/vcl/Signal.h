#pragma once

// Listeners to a change, told in the order they were connected. A component that draws with a
// font, pen or brush listens to it, and a form to its menu; tests may listen too.
//
//     const Signal<>::Connection c = font->changed.connect([this] { Invalidate(); });
//     ...
//     font->changed.disconnect(c);
//
// Telling the listeners allocates nothing. A listener may disconnect itself, or another one,
// while they are told; one connected meanwhile hears from the next time on.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Vcl {

template <typename... Args> class Signal
{
public:
    using Listener = std::function<void(Args...)>;
    using Connection = unsigned;

    Signal() = default;
    // A signal belongs to its object: copies would tell the wrong listeners.
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection connect(Listener listener)
    {
        m_listeners.push_back({++m_lastConnection, std::move(listener)});
        return m_lastConnection;
    }

    void disconnect(Connection connection)
    {
        for (Entry& entry : m_listeners)
            if (entry.connection == connection)
                entry.connection = 0;
        compact();
    }

    void operator()(Args... args)
    {
        ++m_telling;
        // By index, and only as far as the listeners connected before this call.
        const std::size_t count = m_listeners.size();
        for (std::size_t i = 0; i < count; ++i)
            if (m_listeners[i].connection != 0)
                m_listeners[i].listener(args...);
        --m_telling;
        compact();
    }

private:
    struct Entry
    {
        Connection connection;
        Listener listener;
    };

    // Disconnected listeners leave only once no call is telling the list.
    void compact()
    {
        if (m_telling != 0)
            return;
        std::erase_if(m_listeners, [](const Entry& entry) { return entry.connection == 0; });
    }

    std::vector<Entry> m_listeners;
    Connection m_lastConnection = 0;
    int m_telling = 0;
};

} // namespace Vcl
