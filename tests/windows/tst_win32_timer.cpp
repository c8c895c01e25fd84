// The Win32 timer service: its countdowns tick on the thread that runs the handlers, through
// the messages that thread dispatches; while that thread is busy one tick waits at most, so
// that missed ticks are not made up afterwards; and a countdown stopped delivers no tick that
// was already on its way.

#include <doctest/doctest.h>

#include "vcl/platform/win32/Win32TimerService.h"

#include <atomic>

using namespace Vcl;

namespace {

struct Counter final : TimerClient
{
    void TimerExpired() override
    {
        ++ticks;
        onThread = GetCurrentThreadId();
    }
    int ticks = 0;
    DWORD onThread = 0;
};

// Dispatches what waits in the queue now, without waiting for more.
void dispatchWaiting()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

// Dispatches messages until `done` or the deadline (generous: a loaded machine runs this too).
template <typename Done> bool dispatchUntil(Done done, DWORD deadlineMs = 10000)
{
    const ULONGLONG end = GetTickCount64() + deadlineMs;
    while (!done() && GetTickCount64() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        dispatchWaiting();
    }
    return done();
}

} // namespace

TEST_CASE("ticks arrive on the thread that runs the handlers")
{
    Win32TimerService service;
    Counter counter;
    REQUIRE(service.Start(&counter, 1));
    CHECK(dispatchUntil([&] { return counter.ticks >= 5; }));
    CHECK(counter.onThread == GetCurrentThreadId());
    service.Stop(&counter);
}

TEST_CASE("while the thread is busy one tick waits, and the missed ones are not made up")
{
    Win32TimerService service;
    Counter counter;
    REQUIRE(service.Start(&counter, 1));
    REQUIRE(dispatchUntil([&] { return counter.ticks >= 1; }));
    // A hundred periods without a look at the queue.
    Sleep(100);
    const int before = counter.ticks;
    dispatchWaiting();
    const int delivered = counter.ticks - before;
    service.Stop(&counter);
    CHECK(delivered >= 1);
    // One waited; another may have come while it was delivered, but not the hundred missed.
    CHECK(delivered <= 2);
}

TEST_CASE("a countdown stopped delivers no tick that was already posted")
{
    Win32TimerService service;
    Counter counter;
    REQUIRE(service.Start(&counter, 1));
    Sleep(30); // a tick is posted and waits in the queue
    service.Stop(&counter);
    dispatchWaiting();
    CHECK(counter.ticks == 0);
}

TEST_CASE("countdowns of several clients run side by side")
{
    Win32TimerService service;
    Counter fast, slow;
    REQUIRE(service.Start(&fast, 1));
    REQUIRE(service.Start(&slow, 40));
    CHECK(dispatchUntil([&] { return fast.ticks >= 20 && slow.ticks >= 2; }));
    service.Stop(&fast);
    service.Stop(&slow);
}
