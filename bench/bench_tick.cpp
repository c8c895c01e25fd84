// Cost of a tick: the program's tick handler with the moves it makes and the repaint it
// causes, on the shown main window (offscreen), in CPU time per tick; and the heap
// allocations per tick. Each tick is delivered by Timer1 itself on a clock the benchmark
// moves, then the paint it caused is done.
//
// Baselines in the same run: a pass of the event loop with nothing to do, and the handler
// called directly, outside a timer tick, so that it moves the ball twice (across, then down)
// as every tick did before ticks were batched into one move.

#include "Ratios.h"
#include "support/AllocationCounter.h"
#include "vcl/platform/recording/ManualTimerService.h"
#include "support/ProgramFixture.h"

#include "Unit1.h"
#include "support/ControlInternals.h"
#include "support/FormInternals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

using namespace Vcl;

namespace {

// The program's windows as main() makes them, the main window ticking on a manual clock.
struct Program
{
    explicit Program(bool shown)
    {
        ProgramFixture::create();
        if (shown) {
            Form1->Show();
            QElapsedTimer wait;
            wait.start();
            while (!(FormInternals::window(*Form1)->windowHandle() &&
                     FormInternals::window(*Form1)->windowHandle()->isExposed()) &&
                   wait.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            paint();
        }
        StepX = 5;
        StepY = 5;
    }
    ~Program() { ProgramFixture::destroy(); }

    void tick() { clock.service.advance(Form1->Timer1->Interval()); }
    static void paint() { QCoreApplication::processEvents(); }

    ManualClock clock;
};

void perTick(benchmark::State& state, long allocated)
{
    state.counters["allocs_per_tick"] =
        benchmark::Counter(double(allocated), benchmark::Counter::kAvgIterations);
}

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    long paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Until the window may paint again: what is pending is painted, and a refresh has gone by.
void waitForNextRefresh()
{
    while (FormInternals::refreshPending(*Form1))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    Program::paint();
    QThread::msleep(unsigned(1000 / FormInternals::window(*Form1)->screen()->refreshRate()) + 1);
}

// Each tick in a refresh of its own, as at periods of a refresh interval or longer, so that
// each is painted at once; the wait for the refresh is not timed.
template <typename Tick> void tickEachRefresh(benchmark::State& state, Tick tick)
{
    Program program(true);
    for (int i = 0; i < 20; ++i) {
        waitForNextRefresh();
        tick(program);
        Program::paint();
    }
    PaintCounter ballPaints(ControlInternals::widget(*Form1->Shape1));
    AllocationCounter count;
    for (auto _ : state) {
        state.PauseTiming();
        waitForNextRefresh();
        state.ResumeTiming();
        tick(program);
        Program::paint();
    }
    perTick(state, count.count());
    state.counters["ball_paints_per_tick"] =
        benchmark::Counter(double(ballPaints.paints), benchmark::Counter::kAvgIterations);
}

void BM_TickAndPaint(benchmark::State& state)
{
    tickEachRefresh(state, [](Program& program) { program.tick(); });
}

void BM_TickTwoMovesAndPaint(benchmark::State& state)
{
    tickEachRefresh(state, [](Program&) { Form1->Timer1->OnTimer().invoke(Form1->Timer1); });
}

void BM_TickWithoutPaint(benchmark::State& state)
{
    // The window is created but not shown: the handler and the layer's bookkeeping alone.
    Program program(false);
    AllocationCounter count;
    for (auto _ : state)
        program.tick();
    perTick(state, count.count());
}

void BM_IdleLoopPass(benchmark::State& state)
{
    Program program(true);
    AllocationCounter count;
    for (auto _ : state)
        Program::paint();
    perTick(state, count.count());
}

} // namespace

BENCHMARK(BM_TickAndPaint)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickTwoMovesAndPaint)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickWithoutPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleLoopPass)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    reporter.compare("BM_TickAndPaint", "BM_TickTwoMovesAndPaint", "cpu");
    reporter.compare("BM_TickAndPaint", "BM_IdleLoopPass", "cpu");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
