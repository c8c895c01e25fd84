#include "Win32TimerService.h"

#include "HiddenWindow.h"
#include "PerformanceCounter.h"

#include <mmsystem.h>

#include <algorithm>
#include <limits>

namespace Vcl {

using Win32::counterFrequency;
using Win32::counterNow;

namespace {

constexpr UINT tickMessage = WM_APP + 1;

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

HANDLE makeTimer()
{
    // The high-resolution kind where the system has it; the ordinary one keeps to the
    // resolution timeBeginPeriod() asks for.
    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                          TIMER_ALL_ACCESS);
    return timer ? timer : CreateWaitableTimerW(nullptr, FALSE, nullptr);
}

} // namespace

Win32TimerService::Win32TimerService()
{
    m_window = Win32::createHiddenWindow(L"ZumpelTimers", windowProcedure, this,
                                         Win32::HiddenKind::MessageOnly);
    m_wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    m_timer = makeTimer();
}

Win32TimerService::~Win32TimerService()
{
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    if (m_thread.joinable()) {
        SetEvent(m_wake);
        m_thread.join();
    }
    if (m_window)
        DestroyWindow(m_window);
    for (HANDLE handle : {m_wake, m_timer})
        if (handle)
            CloseHandle(handle);
}

bool Win32TimerService::Start(TimerClient* client, unsigned intervalMs)
{
    Stop(client);
    if (!m_window || !m_wake || !m_timer)
        return false;
    // The shortest countdown is 1 ms.
    const std::int64_t period =
        std::max<std::int64_t>(1, counterFrequency() * std::max(1u, intervalMs) / 1000);
    {
        const std::lock_guard lock(m_mutex);
        m_countdowns[client] = {m_nextSerial++, period, counterNow() + period};
    }
    if (!m_thread.joinable())
        m_thread = std::thread([this] { count(); });
    SetEvent(m_wake);
    return true;
}

void Win32TimerService::Stop(TimerClient* client)
{
    const std::lock_guard lock(m_mutex);
    // A tick already posted for it finds no countdown and is dropped.
    if (m_countdowns.erase(client))
        SetEvent(m_wake);
}

void Win32TimerService::count()
{
    // Waits end within the millisecond, on systems where they would not otherwise.
    timeBeginPeriod(1);
    std::unique_lock lock(m_mutex);
    while (!m_ending) {
        const std::int64_t now = counterNow();
        std::int64_t nextDue = std::numeric_limits<std::int64_t>::max();
        for (auto& [client, countdown] : m_countdowns) {
            if (countdown.nextDue <= now && !countdown.posted &&
                PostMessageW(m_window, tickMessage, WPARAM(countdown.serial), 0)) {
                countdown.posted = true;
                // In step with the start: a tick this thread posts late costs the next one
                // nothing.
                countdown.nextDue += countdown.period;
            }
            // While a tick waits to be delivered, its delivery says when to look again.
            if (!(countdown.posted && countdown.nextDue <= now))
                nextDue = std::min(nextDue, countdown.nextDue);
        }
        lock.unlock();
        if (nextDue == std::numeric_limits<std::int64_t>::max()) {
            WaitForSingleObject(m_wake, INFINITE);
        } else {
            // Relative due times are negative, in units of 100 ns.
            const std::int64_t wait = (nextDue - now) * 10'000'000 / counterFrequency();
            LARGE_INTEGER due;
            due.QuadPart = -std::max<std::int64_t>(1, wait);
            SetWaitableTimer(m_timer, &due, 0, nullptr, nullptr, FALSE);
            const HANDLE handles[] = {m_wake, m_timer};
            WaitForMultipleObjects(2, handles, FALSE, INFINITE);
        }
        lock.lock();
    }
    lock.unlock();
    timeEndPeriod(1);
}

void Win32TimerService::deliver(std::uint64_t serial)
{
    TimerClient* client = nullptr;
    {
        const std::lock_guard lock(m_mutex);
        for (auto& [owner, countdown] : m_countdowns) {
            if (countdown.serial != serial)
                continue;
            countdown.posted = false;
            client = owner;
            const std::int64_t now = counterNow();
            if (countdown.nextDue > now)
                break;
            // Due again already. When the tick waited longer than a period, this thread was
            // busy: the ticks that fell due meanwhile are not made up, and the next is the next
            // in step with the start. Otherwise the counting thread woke late, and the next
            // tick is posted at once.
            if (now - countdown.nextDue >= countdown.period)
                countdown.nextDue +=
                    ((now - countdown.nextDue) / countdown.period + 1) * countdown.period;
            SetEvent(m_wake);
            break;
        }
    }
    if (client)
        client->TimerExpired();
}

LRESULT CALLBACK Win32TimerService::windowProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                                    LPARAM lParam)
{
    if (message == tickMessage) {
        if (auto* service =
                reinterpret_cast<Win32TimerService*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)))
            service->deliver(std::uint64_t(wParam));
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

TimerService& defaultTimerService()
{
    static Win32TimerService service;
    return service;
}

} // namespace Vcl
