#pragma once

// What a countdown calls when it expires. A timer service (platform/TimerService.h)
// counts down for its clients; TTimer is one. Part of the foundation, so that a
// public header can name it without the service.

namespace Vcl {

class TimerClient
{
public:
    virtual void TimerExpired() = 0;

protected:
    ~TimerClient() = default;
};

} // namespace Vcl
