/*
 * Turns kernel timers into TimerExpired calls on the event loop. Start pairs a timer descriptor
 * with a notifier and records both under the client; when the descriptor turns readable, expired
 * drains it and calls the client. Stop takes the pair apart, also from within the client's own
 * tick, which m_delivering marks.
 */
#include "TimerFdService.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

namespace Vcl {

TimerFdService::~TimerFdService()
{
    for (const Countdown& countdown : std::as_const(m_countdowns))
        ::close(countdown.fd);
}

bool TimerFdService::Start(TimerClient* client, unsigned intervalMs)
{
    // A client has at most one countdown; without this, the insert below would replace the old
    // entry and leave its descriptor open.
    Stop(client);
    const int fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0)
        return false;
    // A zero value would disarm the timer; the shortest countdown is 1 ms.
    const unsigned ms = qMax(1u, intervalMs);
    itimerspec period{};
    period.it_interval.tv_sec = time_t(ms / 1000);
    // tv_nsec must stay below one second: 1500 ms splits into 1 s and 500000000 ns.
    period.it_interval.tv_nsec = long(ms % 1000) * 1000000L;
    period.it_value = period.it_interval; // relative: a full interval from now
    if (::timerfd_settime(fd, 0, &period, nullptr) != 0) {
        ::close(fd);
        return false;
    }
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this,
            [this, client, notifier] { expired(client, notifier); });
    m_countdowns.insert(client, {fd, notifier});
    return true;
}

void TimerFdService::Stop(TimerClient* client)
{
    const auto found = m_countdowns.find(client);
    if (found == m_countdowns.end())
        return;
    // Copied, since erase invalidates the iterator.
    const Countdown countdown = found.value();
    m_countdowns.erase(found);
    countdown.notifier->setEnabled(false);
    if (countdown.notifier == m_delivering)
        countdown.notifier->deleteLater(); // stopped from its own tick
    else
        delete countdown.notifier;
    ::close(countdown.fd);
}

void TimerFdService::expired(TimerClient* client, QSocketNotifier* notifier)
{
    const int fd = int(notifier->socket());
    // However many periods have passed, one tick: they are not made up.
    std::uint64_t expirations = 0;
    ssize_t got;
    do {
        got = ::read(fd, &expirations, sizeof expirations);
    } while (got < 0 && errno == EINTR);
    // The descriptor does not block: with nothing expired the read fails with EAGAIN, and no tick
    // is delivered.
    if (got != ssize_t(sizeof expirations) || expirations == 0)
        return;
    QSocketNotifier* const previous = m_delivering;
    m_delivering = notifier;
    client->TimerExpired();
    m_delivering = previous;
}

} // namespace Vcl
