#pragma once

// A non-visual timer component that calls OnTimer every Interval milliseconds
// while Enabled.
//
// It counts as running when Enabled is true, Interval is not 0 and a handler is
// attached. Changing Enabled or Interval to a new value, or attaching a handler,
// re-arms it: the countdown in progress is cancelled and, if it now runs, a full
// new one starts. Assigning the value already held changes nothing. When no
// countdown can be had, arming raises EOutOfResources after the new value has
// been stored.

#include "Component.h"
#include "NotifyEvent.h"
#include "TimerClient.h"

namespace Vcl {

class TimerService;

class TTimer : public TComponent, private TimerClient
{
    VCL_CLASS(TTimer);

public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    unsigned Interval() const { return m_interval; }
    void setInterval(unsigned interval);
    TNotifyEvent OnTimer() const { return m_onTimer; }
    void setOnTimer(const TNotifyEvent& event);

    // True while a countdown is in progress.
    bool Armed() const { return m_armed; }

private:
    void TimerExpired() override;
    void rearm();

    bool m_enabled = true;
    unsigned m_interval = 1000;
    TNotifyEvent m_onTimer;
    bool m_armed = false;
    TimerService* m_service = nullptr;
};

} // namespace Vcl
