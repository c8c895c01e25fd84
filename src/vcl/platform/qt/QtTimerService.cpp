/*
 * Gives each client its own Qt timer, whose events timerEvent() turns back into a call to that
 * client.
 */
#include "QtTimerService.h"

#include <QTimerEvent>
#include <climits>

namespace Vcl {

bool QtTimerService::Start(TimerClient* client, unsigned intervalMs)
{
    // Without this a second Start() would leave the old timer running, its id out of Stop()'s
    // reach.
    Stop(client);
    const int id = startTimer(std::chrono::milliseconds(qMin<unsigned>(intervalMs, INT_MAX)),
                              Qt::PreciseTimer);
    if (id == 0)
        return false;
    m_clients.insert(id, client);
    m_ids.insert(client, id);
    return true;
}

void QtTimerService::Stop(TimerClient* client)
{
    const auto found = m_ids.find(client);
    if (found == m_ids.end())
        return;
    killTimer(found.value());
    m_clients.remove(found.value());
    m_ids.erase(found);
}

void QtTimerService::timerEvent(QTimerEvent* event)
{
    // An id no longer in the hash yields null and is ignored.
    if (TimerClient* client = m_clients.value(event->timerId()))
        client->TimerExpired();
}

} // namespace Vcl
