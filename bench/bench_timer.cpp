// Timer fidelity: at periods of 1, 2, 5, 10 and 100 ms, how many ticks per second the program's
// Timer1 delivers and how regular they are, with the ball moving and repainting in the shown
// main window. Baselines in the same run: a bare Qt precise timer with an empty slot, and
// Timer1 on the event loop's own timers (the layer's QtTimerService).
//
//   bench_timer [--seconds=S] [Google Benchmark flags]
//
// Runs on whatever platform Qt is given: offscreen, or an X server (scripts/bench runs both).

#include "support/FormInternals.h"
#include "support/ProgramFixture.h"

#include "Unit1.h"
#include "vcl/platform/qt/QtTimerService.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace Vcl;

namespace {

double seconds = 3.0;

struct Fidelity
{
    double ticksPerSecond = 0;
    double medianMs = 0;
    double p99Ms = 0;
};

Fidelity summarise(const std::vector<qint64>& stamps)
{
    Fidelity f;
    if (stamps.size() < 2)
        return f;
    std::vector<qint64> gaps;
    for (size_t i = 1; i < stamps.size(); ++i)
        gaps.push_back(stamps[i] - stamps[i - 1]);
    std::sort(gaps.begin(), gaps.end());
    f.ticksPerSecond = double(gaps.size()) * 1e9 / double(stamps.back() - stamps.front());
    f.medianMs = double(gaps[gaps.size() / 2]) / 1e6;
    f.p99Ms = double(gaps[std::min(gaps.size() - 1, gaps.size() * 99 / 100)]) / 1e6;
    return f;
}

void runLoopFor(double s)
{
    QEventLoop loop;
    QTimer::singleShot(int(s * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

Fidelity bareQtTimer(int period)
{
    QElapsedTimer clock;
    std::vector<qint64> stamps;
    stamps.reserve(size_t(seconds * 1000 / period) + 1000);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(period);
    QObject::connect(&timer, &QTimer::timeout, [&] { stamps.push_back(clock.nsecsElapsed()); });
    clock.start();
    timer.start();
    runLoopFor(seconds);
    return summarise(stamps);
}

// Stamps each tick of Timer1 and hands it to the program's own handler.
class TickStamper : public Vcl::TObject
{
    VCL_PUBLISHED_CLASS(TickStamper, Vcl::TObject, "");

public:
    QElapsedTimer clock;
    std::vector<qint64> stamps;

    VCL_HANDLER(tick);
};

void TickStamper::tick(Vcl::TObject* Sender)
{
    stamps.push_back(clock.nsecsElapsed());
    Form1->Timer1Timer(Sender);
}

// The program's main window, shown, with the ball moving 5 pixels across and down per tick.
Fidelity programTimer(int period)
{
    ProgramFixture::create();
    Form1->Show();
    QElapsedTimer wait;
    wait.start();
    while (!(FormInternals::window(*Form1)->windowHandle() &&
             FormInternals::window(*Form1)->windowHandle()->isExposed()) &&
           wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    runLoopFor(0.2);

    TickStamper stamper;
    stamper.stamps.reserve(size_t(seconds * 1000 / period) + 1000);
    StepX = 5;
    StepY = 5;
    Form1->Timer1->setInterval(unsigned(period));
    stamper.clock.start();
    Form1->Timer1->setOnTimer(
        TNotifyEvent(&stamper, *TickStamper::StaticClass().findHandler("tick")));
    runLoopFor(seconds);
    Form1->Timer1->setEnabled(false);

    ProgramFixture::destroy();
    return summarise(stamper.stamps);
}

void report(benchmark::State& state, const char* prefix, const Fidelity& f)
{
    const std::string p(prefix);
    state.counters[p + "tps"] = f.ticksPerSecond;
    state.counters[p + "med_ms"] = f.medianMs;
    state.counters[p + "p99_ms"] = f.p99Ms;
}

void BM_TimerFidelity(benchmark::State& state)
{
    const int period = int(state.range(0));
    Fidelity bare;
    Fidelity program;
    Fidelity viaQt;
    for (auto _ : state) {
        bare = bareQtTimer(period);
        program = programTimer(period);
        // The same, with Timer1 on the event loop's own timers.
        QtTimerService qtService;
        TimerService* previous = TimerService::Install(&qtService);
        viaQt = programTimer(period);
        TimerService::Install(previous);
    }
    report(state, "", program);
    report(state, "bare_", bare);
    state.counters["qtsvc_tps"] = viaQt.ticksPerSecond;
    state.counters["vs_bare"] =
        bare.ticksPerSecond > 0 ? program.ticksPerSecond / bare.ticksPerSecond : 0;
    state.counters["of_nominal"] = program.ticksPerSecond * period / 1000.0;
    state.SetLabel(QGuiApplication::platformName().toStdString());
}

} // namespace

BENCHMARK(BM_TimerFidelity)
    ->ArgName("period_ms")
    ->Arg(1)
    ->Arg(2)
    ->Arg(5)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--seconds=", 10) == 0)
            seconds = std::max(0.05, std::atof(argv[i] + 10));
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    QApplication app(count, args.data());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
