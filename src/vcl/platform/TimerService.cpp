/*
 * Hands out the installed timer service, or the platform's default while none is installed; the
 * installed one is not owned here.
 */
#include "TimerService.h"

#include <utility>

namespace Vcl {

namespace {
TimerService* installedService = nullptr;
}

TimerService& TimerService::Current()
{
    return installedService ? *installedService : defaultTimerService();
}

TimerService* TimerService::Install(TimerService* service)
{
    return std::exchange(installedService, service);
}

} // namespace Vcl
