/*
 * Keeps the countdowns unsorted and steps the clock from one due time to the next, so a client
 * that reads now() in its tick sees the moment that tick fell due.
 */
#include "ManualTimerService.h"

#include <algorithm>
#include <limits>
#include <utility>

bool ManualTimerService::Start(Vcl::TimerClient* client, unsigned intervalMs)
{
    ++m_startAttempts;
    // Comes before the refusal, so a failed start also ends the client's earlier countdown.
    Stop(client);
    if (m_startsFail)
        return false;
    const qint64 due = intervalMs == 0 ? std::numeric_limits<qint64>::max() : m_now + intervalMs;
    m_countdowns.push_back({client, qint64(intervalMs), due, m_nextOrder++});
    return true;
}

void ManualTimerService::Stop(Vcl::TimerClient* client)
{
    std::erase_if(m_countdowns, [client](const Countdown& c) { return c.client == client; });
}

void ManualTimerService::advance(qint64 ms)
{
    const qint64 target = m_now + ms;
    for (;;) {
        // Looked up afresh each time: a tick may stop or restart any countdown.
        Countdown* next = soonest();
        if (!next || next->due > target)
            break;
        m_now = next->due;
        // Rescheduled before the call, since TimerExpired may change the vector and leave next
        // dangling. With a 100 ms countdown started at 0, advance(250) ticks at 100 and 200 and
        // leaves it due at 300.
        next->due += next->interval;
        next->order = m_nextOrder++;
        next->client->TimerExpired();
    }
    m_now = target;
}

std::optional<qint64> ManualTimerService::nextDue() const
{
    const Countdown* next = soonest();
    if (!next || next->interval == 0)
        return std::nullopt;
    return next->due;
}

ManualTimerService::Countdown* ManualTimerService::soonest()
{
    return const_cast<Countdown*>(std::as_const(*this).soonest());
}

const ManualTimerService::Countdown* ManualTimerService::soonest() const
{
    const auto found = std::min_element(
        m_countdowns.begin(), m_countdowns.end(), [](const Countdown& a, const Countdown& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
    return found == m_countdowns.end() ? nullptr : &*found;
}
