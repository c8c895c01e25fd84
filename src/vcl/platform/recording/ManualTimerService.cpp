/*
 * Runs countdowns on a clock that advance moves by hand: it steps from one due time to the next,
 * as soonest finds them, and calls each client in turn.
 */
#include "ManualTimerService.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Vcl {

bool ManualTimerService::Start(TimerClient* client, unsigned intervalMs)
{
    ++m_startAttempts;
    Stop(client);
    // The old countdown is gone by now, so a refused start leaves the client with none.
    if (m_startsFail)
        return false;
    // An interval of 0 is kept but sorts behind the real countdowns, so nextDue meets it first
    // only when no other runs.
    const std::int64_t due = intervalMs == 0 ? std::numeric_limits<std::int64_t>::max() : m_now + intervalMs;
    m_countdowns.push_back({client, std::int64_t(intervalMs), due, m_nextOrder++});
    return true;
}

void ManualTimerService::Stop(TimerClient* client)
{
    std::erase_if(m_countdowns, [client](const Countdown& c) { return c.client == client; });
}

void ManualTimerService::advance(std::int64_t ms)
{
    const std::int64_t target = m_now + ms;
    for (;;) {
        // Looked up afresh each time: a tick may stop or restart any countdown.
        Countdown* next = soonest();
        if (!next || next->due > target)
            break;
        m_now = next->due;
        // Rescheduled before the call, as the client may erase this entry. With a period of 10
        // from 0, advance(25) ticks at 10 and 20, ends at 25 and leaves 30 due.
        next->due += next->interval;
        next->order = m_nextOrder++;
        next->client->TimerExpired();
    }
    m_now = target;
}

std::optional<std::int64_t> ManualTimerService::nextDue() const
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
            // On equal due times, the one started or ticked longest ago goes first.
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
    return found == m_countdowns.end() ? nullptr : &*found;
}

} // namespace Vcl
