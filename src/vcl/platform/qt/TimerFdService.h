#pragma once

// Countdowns from the kernel's periodic timers (timerfd on CLOCK_MONOTONIC), watched by the
// event loop. Each countdown keeps its own period from its start, so a late tick does not
// push the next one back; a tick that finds several periods elapsed (the thread was busy)
// is delivered once.

#include "vcl/platform/TimerService.h"

#include <QHash>
#include <QObject>

class QSocketNotifier;

namespace Vcl {

class TimerFdService : public QObject, public TimerService
{
public:
    explicit TimerFdService(QObject* parent = nullptr) : QObject(parent) {}
    ~TimerFdService() override;

    bool Start(TimerClient* client, unsigned intervalMs) override;
    void Stop(TimerClient* client) override;

private:
    struct Countdown
    {
        int fd;
        QSocketNotifier* notifier;
    };

    void expired(TimerClient* client, QSocketNotifier* notifier);

    QHash<TimerClient*, Countdown> m_countdowns;
    // The notifier whose tick is being delivered; it must outlive the delivery.
    QSocketNotifier* m_delivering = nullptr;
};

} // namespace Vcl
