// The timer component: when it counts down, when its countdown is left alone, restarted or
// cancelled, what happens when no countdown can be had, and how an error in its handler is
// survived. On the recording platform with a manual clock, which makes the ticks exact (the
// event loop's own timers: tst_real_timer).

#include <doctest/doctest.h>

#include "vcl/Application.h"
#include "vcl/ClassInfo.h"
#include "vcl/Exceptions.h"
#include "vcl/Published.h"
#include "vcl/Timer.h"
#include "vcl/platform/recording/ManualTimerService.h"
#include "vcl/platform/recording/RecordingPlatform.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace Vcl;

namespace {

using Times = std::vector<std::int64_t>;

// The handler the timer calls: notes the time of every tick, and may do more.
class TickRecorder : public TObject
{
    VCL_PUBLISHED_CLASS(TickRecorder, TObject, "");

public:
    TNotifyEvent event() { return TNotifyEvent(this, *StaticClass().findHandler("OnTick")); }

    std::vector<TObject*> senders;
    std::function<void(TObject*)> probe;

    VCL_HANDLER(OnTick);
};

void TickRecorder::OnTick(TObject* Sender)
{
    senders.push_back(Sender);
    if (probe)
        probe(Sender);
}

// A timer on the manual clock whose handler notes the time of every tick.
struct ClockedTimer
{
    ClockedTimer()
    {
        recorder.probe = [this](TObject*) { ticks.push_back(clock.service.now()); };
    }

    void attach() { timer.setOnTimer(recorder.event()); }
    void advance(std::int64_t ms) { clock.service.advance(ms); }
    // Moves the clock to an absolute time.
    void advanceTo(std::int64_t time) { clock.service.advance(time - clock.service.now()); }

    ManualClock clock; // first: it outlives the timer
    TickRecorder recorder;
    TTimer timer{nullptr};
    Times ticks;
};

// Raises EOutOfResources or nothing; gives the message of what was raised.
template <typename F> std::string outOfResourcesMessage(F&& step)
{
    try {
        step();
    } catch (const EOutOfResources& e) {
        return e.Message().toUtf8();
    }
    return {};
}

} // namespace

// [SECTION] Counting down: created, attached, held values, stop and start
TEST_CASE("a timer is made enabled, with a second's interval, and idle")
{
    ClockedTimer t;
    CHECK(t.timer.Enabled());
    CHECK(t.timer.Interval() == 1000u);
    CHECK_FALSE(t.timer.Armed());
    CHECK(t.clock.service.startAttempts() == 0);
    t.advance(5000);
    CHECK(t.clock.service.countdownCount() == 0);
}

TEST_CASE("attaching the handler starts a full interval, which repeats")
{
    ClockedTimer t;
    t.advance(250);
    t.attach();
    CHECK(t.timer.Armed());
    CHECK(t.clock.service.nextDue() == std::optional<std::int64_t>(1250));

    t.advanceTo(1249);
    CHECK(t.ticks.empty());
    t.advanceTo(1250);
    CHECK(t.ticks == Times{1250});
    REQUIRE(!t.recorder.senders.empty());
    CHECK(t.recorder.senders.front() == &t.timer);

    // It repeats every interval from its start, every tick delivered.
    t.advanceTo(4300);
    CHECK(t.ticks == Times{1250, 2250, 3250, 4250});
}

TEST_CASE("assigning the value held leaves the countdown alone")
{
    const std::pair<const char*, PropertyValue> cases[] = {{"Enabled", true}, {"Interval", 1000u}};
    for (const auto& [property, value] : cases) {
        CAPTURE(property);
        ClockedTimer t;
        t.attach();
        t.advanceTo(600);
        const int attempts = t.clock.service.startAttempts();
        REQUIRE(writeProperty(t.timer, property, value));
        CHECK(t.clock.service.startAttempts() == attempts);

        t.advanceTo(2000);
        CHECK(t.ticks == Times{1000, 2000});
    }
}

TEST_CASE("stopping cancels the countdown, and starting begins a full period")
{
    ClockedTimer t;
    t.timer.setInterval(300);
    t.attach();
    t.advanceTo(300);
    CHECK(t.ticks == Times{300});

    t.advanceTo(550);
    t.timer.setEnabled(false);
    CHECK_FALSE(t.timer.Armed());
    t.advanceTo(2000);
    CHECK(t.ticks == Times{300});

    t.timer.setEnabled(true);
    t.advanceTo(2299);
    CHECK(t.ticks == Times{300});
    t.advanceTo(2600);
    CHECK(t.ticks == Times{300, 2300, 2600});
}

// [SECTION] New periods, a zero interval, no handler
TEST_CASE("a new period while running restarts the countdown from the change")
{
    const struct
    {
        const char* name;
        unsigned period;
        std::int64_t changeAt;
        unsigned newPeriod;
        Times expected; // up to 1000 ms
    } cases[] = {
        // A tick at 100; the change comes 90 ms later.
        {"one shorter", 100, 190, 99, {100, 289, 388, 487, 586, 685, 784, 883, 982}},
        {"longer, old tick due first", 100, 190, 400, {100, 590, 990}},
        {"shorter than time since the tick", 300, 500, 100, {300, 600, 700, 800, 900, 1000}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.name);
        ClockedTimer t;
        t.timer.setInterval(c.period);
        t.attach();
        t.advanceTo(c.changeAt);
        t.timer.setInterval(c.newPeriod);
        CHECK(t.timer.Interval() == c.newPeriod);
        t.advanceTo(1000);
        CHECK(t.ticks == c.expected);
    }
}

TEST_CASE("a new period while stopped waits for the start")
{
    ClockedTimer t;
    t.timer.setInterval(100);
    t.attach();
    t.timer.setEnabled(false);
    t.advanceTo(50);
    t.timer.setInterval(300);
    CHECK(t.timer.Interval() == 300u);
    CHECK_FALSE(t.timer.Armed());
    t.advanceTo(1000);
    CHECK(t.ticks.empty());

    t.timer.setEnabled(true);
    t.advanceTo(1700);
    CHECK(t.ticks == Times{1300, 1600});
}

TEST_CASE("a zero interval keeps the timer silent until it has a period again")
{
    ClockedTimer t;
    t.timer.setInterval(100);
    t.attach();
    t.advanceTo(150);
    t.timer.setInterval(0);
    CHECK(t.timer.Enabled());
    CHECK_FALSE(t.timer.Armed());
    CHECK(t.clock.service.countdownCount() == 0);
    t.advanceTo(1000);
    CHECK(t.ticks == Times{100});

    // A period again: it runs, since Enabled stayed true.
    t.timer.setInterval(50);
    t.advanceTo(1100);
    CHECK(t.ticks == Times{100, 1050, 1100});
}

TEST_CASE("without a handler there is no countdown")
{
    ClockedTimer t;
    t.timer.setEnabled(false);
    t.timer.setEnabled(true);
    t.timer.setInterval(10);
    CHECK_FALSE(t.timer.Armed());
    CHECK(t.clock.service.countdownCount() == 0);

    // Taking the handler away again stops the countdown.
    t.attach();
    t.advanceTo(20);
    t.timer.setOnTimer(TNotifyEvent());
    CHECK_FALSE(t.timer.Armed());
    CHECK(t.clock.service.countdownCount() == 0);
    t.advanceTo(100);
    CHECK(t.ticks == Times{10, 20});
}

// [SECTION] No countdown to be had: raised, then tried again
TEST_CASE("a countdown that cannot be had raises, after the new value is stored")
{
    for (const std::string step : {"attach", "enable", "interval"}) {
        CAPTURE(step);
        ClockedTimer t;
        if (step != "attach")
            t.attach();
        if (step == "enable")
            t.timer.setEnabled(false);
        t.advanceTo(100);
        t.clock.service.setStartsFail(true);

        const std::string message = outOfResourcesMessage([&] {
            if (step == "attach")
                t.attach();
            else if (step == "enable")
                t.timer.setEnabled(true);
            else
                t.timer.setInterval(250);
        });
        CHECK(message == "Not enough timers available");
        CHECK(t.timer.Enabled());
        CHECK(t.timer.Interval() == (step == "interval" ? 250u : 1000u));
        CHECK(t.timer.OnTimer() == t.recorder.event());
        CHECK_FALSE(t.timer.Armed());
        t.advanceTo(5000);
        CHECK(t.ticks.empty());

        // Enabled is already true: nothing is tried, nothing raised.
        const int attempts = t.clock.service.startAttempts();
        t.timer.setEnabled(true);
        CHECK(t.clock.service.startAttempts() == attempts);
        t.advanceTo(8000);
        CHECK(t.ticks.empty());
    }
}

TEST_CASE("after a failure, the countdown is tried again when the timer is told anew")
{
    const struct
    {
        const char* retry;
        Times expected; // up to 3000 ms
    } cases[] = {
        {"stop, then start", {2000, 3000}},
        {"a new interval", {1400, 1800, 2200, 2600, 3000}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.retry);
        ClockedTimer t;
        t.clock.service.setStartsFail(true);
        CHECK(outOfResourcesMessage([&] { t.attach(); }) == "Not enough timers available");
        t.advanceTo(1000);
        t.clock.service.setStartsFail(false);

        if (std::string(c.retry) == "stop, then start") {
            t.timer.setEnabled(false);
            t.timer.setEnabled(true);
        } else {
            t.timer.setInterval(400);
        }
        CHECK(t.timer.Armed());
        t.advanceTo(3000);
        CHECK(t.ticks == c.expected);
    }
}

// [SECTION] A failing handler
TEST_CASE("an error in the handler is reported in the application's box, and the ticks go on")
{
    TApplication application;
    application.setTitle("Зумпель");
    auto& process = static_cast<RecordingProcess&>(Platform::current().process());
    process.errorBoxes.clear();

    ClockedTimer t;
    t.timer.setInterval(100);
    t.recorder.probe = [&t](TObject*) {
        t.ticks.push_back(t.clock.service.now());
        if (t.ticks.size() == 2)
            throw EInvalidOperation("Мяч улетел");
    };
    t.attach();

    t.advanceTo(500);
    CHECK(process.errorBoxes ==
          std::vector<std::pair<String, String>>{{u"Зумпель", u"Мяч улетел."}});
    CHECK(t.ticks == Times{100, 200, 300, 400, 500});
    CHECK(t.timer.Armed());
}
