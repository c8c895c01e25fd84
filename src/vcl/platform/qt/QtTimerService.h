/*
 * Keeps at most one running timer for each client, which hears of it from the event loop.
 */
#pragma once

// Countdowns from the event loop's precise timers.

#include "vcl/platform/TimerService.h"

#include <QHash>
#include <QObject>

namespace Vcl {

class QtTimerService : public QObject, public TimerService
{
public:
    explicit QtTimerService(QObject* parent = nullptr) : QObject(parent) {}

    bool Start(TimerClient* client, unsigned intervalMs) override;
    void Stop(TimerClient* client) override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QHash<int, TimerClient*> m_clients;
    // The inverse of m_clients; both change together. Neither owns the client, so stop it before
    // it is destroyed.
    QHash<TimerClient*, int> m_ids;
};

} // namespace Vcl
