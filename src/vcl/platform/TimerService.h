#pragma once

// Where timers get their countdowns from. The program uses its platform's (defaultTimerService);
// tests install a service with a clock of their own (ManualTimerService).

#include "vcl/TimerClient.h"

#include <chrono>

namespace Vcl {

class TimerService
{
public:
    virtual ~TimerService() = default;

    // Starts a countdown of intervalMs that repeats until stopped; each expiry
    // calls client->TimerExpired(). Ticks that fall due while the thread is busy
    // are not made up. False when no timer is to be had.
    virtual bool Start(TimerClient* client, unsigned intervalMs) = 0;
    virtual void Stop(TimerClient* client) = 0;

    // The service timers use now; the default one unless another is installed.
    static TimerService& Current();
    // Installs a service (nullptr: back to the default) and returns the one before.
    static TimerService* Install(TimerService* service);
};

// The implementation's own service, made on first use.
TimerService& defaultTimerService();

} // namespace Vcl
