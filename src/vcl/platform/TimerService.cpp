#include "TimerService.h"

#include <QCoreApplication>
#include <QPointer>

#include <utility>

// Which service timers use by default, chosen here and only here. (Q_OS_LINUX comes from the
// Qt headers above.)
#ifdef Q_OS_LINUX
#include "TimerFdService.h"
#else
#include "QtTimerService.h"
#endif

namespace Vcl {

namespace {
TimerService* installedService = nullptr;
}

TimerService& TimerService::Current()
{
    if (installedService)
        return *installedService;
#ifdef Q_OS_LINUX
    using DefaultService = TimerFdService;
#else
    using DefaultService = QtTimerService;
#endif
    // Lives with the Qt application, whose event loop drives it. On Linux the kernel's
    // periodic timers keep a 1 ms period where the event loop's own fall short of it.
    static QPointer<DefaultService> defaultService;
    if (!defaultService)
        defaultService = new DefaultService(QCoreApplication::instance());
    return *defaultService;
}

TimerService* TimerService::Install(TimerService* service)
{
    return std::exchange(installedService, service);
}

} // namespace Vcl
