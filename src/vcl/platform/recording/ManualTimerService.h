#pragma once

// A timer service driven by a clock that only moves when the test says so.
//
// Every countdown repeats every interval from the moment it was started;
// starting a client that already counts restarts it from now. advance() moves
// the clock and delivers, in time order, every tick that falls due on the way,
// one per period: unlike the event loop, this clock never skips ticks. A
// countdown of 0 ms is kept but never fires, so that asking for one shows up in
// countdownCount() instead of hanging the test.

#include "../TimerService.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vcl {

class ManualTimerService : public TimerService
{
public:
    bool Start(TimerClient* client, unsigned intervalMs) override;
    void Stop(TimerClient* client) override;

    // Moves the clock forward by ms, firing the ticks due up to and including
    // the new time.
    void advance(std::int64_t ms);
    std::int64_t now() const { return m_now; }

    // While set, Start refuses every countdown.
    void setStartsFail(bool fail) { m_startsFail = fail; }
    // Calls of Start so far, refused ones included.
    int startAttempts() const { return m_startAttempts; }

    // Countdowns in progress, and when the soonest of them falls due.
    int countdownCount() const { return int(m_countdowns.size()); }
    std::optional<std::int64_t> nextDue() const;

private:
    struct Countdown
    {
        TimerClient* client;
        std::int64_t interval;
        std::int64_t due;
        std::uint64_t order; // breaks ties between countdowns due at the same moment
    };

    // The countdown that falls due first, or nullptr.
    Countdown* soonest();
    const Countdown* soonest() const;

    std::vector<Countdown> m_countdowns;
    std::int64_t m_now = 0;
    std::uint64_t m_nextOrder = 0;
    int m_startAttempts = 0;
    bool m_startsFail = false;
};

// Installs a manual service for the lifetime of a test and puts back the one
// before; declare it before the timers that use it.
class ManualClock
{
public:
    ManualClock() : m_previous(TimerService::Install(&service)) {}
    ~ManualClock() { TimerService::Install(m_previous); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    ManualTimerService service;

private:
    TimerService* m_previous;
};

} // namespace Vcl
