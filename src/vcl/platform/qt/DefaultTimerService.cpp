#include "vcl/platform/TimerService.h"

#include <QCoreApplication>
#include <QPointer>

// Which service timers use by default on Qt, chosen here and only here. (Q_OS_LINUX comes from
// the Qt headers above.)
#ifdef Q_OS_LINUX
#include "TimerFdService.h"
#else
#include "QtTimerService.h"
#endif

namespace Vcl {

TimerService& defaultTimerService()
{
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

} // namespace Vcl
