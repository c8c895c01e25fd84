#pragma once

// Countdowns for Windows, to the millisecond: the window system's own timer cannot run faster
// than every 10 ms or so, so a thread of the service's own waits on a high-resolution waitable
// timer and posts each expiry to the thread that runs the handlers, where it is delivered.
// Each countdown keeps its own period from its start, so a late tick does not push the next
// one back, and a tick the counting thread posts late (it woke after the due time) costs no
// other. While one tick waits to be delivered no other is posted for the same countdown; when
// it waited longer than a period, the handlers' thread was busy, and the ticks that fell due
// meanwhile are not made up.

#include "Win32Api.h"
#include "vcl/platform/TimerService.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

namespace Vcl {

class Win32TimerService final : public TimerService
{
public:
    Win32TimerService();
    ~Win32TimerService() override;
    Win32TimerService(const Win32TimerService&) = delete;
    Win32TimerService& operator=(const Win32TimerService&) = delete;

    bool Start(TimerClient* client, unsigned intervalMs) override;
    void Stop(TimerClient* client) override;

private:
    struct Countdown
    {
        std::uint64_t serial;
        std::int64_t period; // in performance-counter ticks
        std::int64_t nextDue;
        bool posted = false; // a tick waits to be delivered
    };

    static LRESULT CALLBACK windowProcedure(HWND, UINT, WPARAM, LPARAM);
    void count();
    void deliver(std::uint64_t serial);

    HWND m_window = nullptr;  // receives the ticks, on the thread that made the service
    HANDLE m_wake = nullptr;  // the countdowns have changed, or the service ends
    HANDLE m_timer = nullptr; // the next expiry
    std::mutex m_mutex;
    std::map<TimerClient*, Countdown> m_countdowns;
    std::uint64_t m_nextSerial = 1;
    bool m_ending = false;
    std::thread m_thread;
};

} // namespace Vcl
