/*
 * Keeps one countdown in step with the timer's settings: a setter stores its value, then rearm()
 * stops the old countdown and starts a new one if the settings allow, and expiry comes back
 * through TimerExpired(), which dispatches m_onTimer.
 */
#include "Timer.h"

#include "ClassInfo.h"
#include "Exceptions.h"
#include "description/ClassRegistry.h"
#include "platform/EventDispatch.h"
#include "platform/TimerService.h"

REGISTER_COMPONENT_CLASS(TTimer)

namespace Vcl {

VCL_CLASS_INFO(TTimer, TComponent, property("Enabled", &TTimer::Enabled, &TTimer::setEnabled),
               property("Interval", &TTimer::Interval, &TTimer::setInterval),
               property("OnTimer", &TTimer::OnTimer, &TTimer::setOnTimer))

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {}

TTimer::~TTimer()
{
    if (m_armed)
        m_service->Stop(this);
}

void TTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    rearm();
}

void TTimer::setInterval(unsigned interval)
{
    if (interval == m_interval)
        return;
    m_interval = interval;
    rearm();
}

void TTimer::setOnTimer(const TNotifyEvent& event)
{
    m_onTimer = event;
    rearm();
}

void TTimer::rearm()
{
    if (m_armed) {
        m_service->Stop(this);
        m_armed = false;
    }
    if (!m_enabled || m_interval == 0 || !m_onTimer.assigned())
        return;
    m_service = &TimerService::Current();
    if (!m_service->Start(this, m_interval))
        throw EOutOfResources("Not enough timers available");
    // Set only after Start() succeeds, so that after a throw neither the destructor nor the next
    // rearm() stops a countdown that never began.
    m_armed = true;
}

void TTimer::TimerExpired()
{
    dispatchEvent(m_onTimer, this);
}

} // namespace Vcl
