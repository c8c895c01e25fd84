#include "QtTimerService.h"

#ifdef Q_OS_LINUX
#include "TimerFdService.h"
#endif

#include <QCoreApplication>
#include <QPointer>
#include <QTimerEvent>
#include <climits>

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

bool QtTimerService::Start(TimerClient* client, unsigned intervalMs)
{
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
    // A stopped id gives null, so an event still under way for it reaches nobody.
    if (TimerClient* client = m_clients.value(event->timerId()))
        client->TimerExpired();
}

} // namespace Vcl
