// The program as a process on an X server (DISPLAY; scripts/bench starts Xvfb + openbox):
//
//  - start-up: from starting the process to its main window painted on screen, and its peak
//    memory (VmHWM), against bench/peer (the same window written by hand on Qt Widgets), against
//    bench/minimal_window (one empty widget) and minimal_window --text (one line of text);
//  - idle: CPU time used in 15 s just after start (timer at 1000 ms, ball at rest), against
//    the same for minimal_window;
//  - busy: CPU time used in 10 s with the period set to 1 ms and both steps to 5 through the
//    keyboard (xdotool), the ball moving and bouncing, against the peer driven the same way and
//    against two floors that only wake up every millisecond: a C loop reading a periodic
//    timerfd, and a Qt event loop doing the same through a QSocketNotifier.
//  - the Windows build under Wine, when ZUMPEL_BENCH_WINDOWS_EXE names its .exe: its start-up
//    and its busy CPU the same way, with the Wine server's CPU beside the program's.
//
// All measured from outside (bench/ProcessProbe.h): the window counts as painted when the
// screen shows a yellow pixel (the ball; minimal_window's background is yellow too) in the
// top-left corner of its client area; CPU and memory come from /proc/<pid>.

#include "ProcessProbe.h"
#include "Ratios.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

using namespace probe;

namespace {

void BM_Start(benchmark::State& state, const char* program, const QStringList& arguments = {})
{
    if (!needDisplay(state))
        return;
    double peakKb = 0;
    for (auto _ : state) {
        Launched l = launch(program, arguments);
        if (l.paintedAfterMs < 0) {
            finish(l);
            state.SkipWithError("the window was not painted within 20 s");
            return;
        }
        state.SetIterationTime(l.paintedAfterMs / 1000);
        QThread::msleep(300); // the peak of the start-up, not of the first paint's instant
        peakKb = statusKb(l.pid(), "VmHWM");
        finish(l);
    }
    state.counters["VmHWM_kB"] = peakKb;
}

// The CPU ticks that `l` uses over `seconds`, after `settleSeconds` to settle; ends the process.
long cpuTicksOver(Launched& l, int seconds, unsigned settleSeconds = 1)
{
    QThread::sleep(settleSeconds);
    const long before = cpuTicks(l.pid());
    QThread::sleep(unsigned(seconds));
    const long used = cpuTicks(l.pid()) - before;
    finish(l);
    return used;
}

void reportCpu(benchmark::State& state, long used, int seconds)
{
    state.counters["cpu_ticks"] = double(used);
    state.counters["cpu_percent"] = ticksToPercent(used, seconds);
}

void BM_Idle(benchmark::State& state, const char* program)
{
    if (!needDisplay(state))
        return;
    const int seconds = int(state.range(0));
    long used = 0;
    for (auto _ : state) {
        Launched l = launch(program);
        if (l.paintedAfterMs < 0) {
            finish(l);
            state.SkipWithError("the window was not painted within 20 s");
            return;
        }
        used = cpuTicksOver(l, seconds);
    }
    reportCpu(state, used, seconds);
}

void BM_Busy(benchmark::State& state, const char* program, const QStringList& arguments = {})
{
    if (!needDisplay(state))
        return;
    const bool underWine = !arguments.isEmpty() && arguments.first() == windowsProgram();
    const int seconds = int(state.range(0));
    long used = 0;
    long serverUsed = 0;
    bool moving = false;
    for (auto _ : state) {
        Launched l = launch(program, arguments);
        if (l.paintedAfterMs < 0) {
            finish(l);
            state.SkipWithError("the window was not painted within 20 s");
            return;
        }
        // The focus starts on «пуск»; Tab goes on to «стоп» and then to the three bars. Steps
        // 5 across and down, then the period: one up and back to 1 ms (a bar acts only on a
        // real change of its position).
        QStringList keys{QStringLiteral("Tab"), QStringLiteral("Tab")};
        for (int bar = 0; bar < 2; ++bar) {
            for (int i = 0; i < 5; ++i)
                keys << QStringLiteral("Right");
            keys << QStringLiteral("Tab");
        }
        keys << QStringLiteral("Right") << QStringLiteral("Home");
        if (!type(l.window, keys)) {
            finish(l);
            state.SkipWithError("xdotool failed");
            return;
        }
        QThread::sleep(1);
        // The ball leaves the corner: the yellow is gone from it at some moment.
        QElapsedTimer look;
        look.start();
        while (!moving && look.elapsed() < 2000)
            moving = !showsYellow(l.window);
        const long serverBefore = underWine ? wineserverTicks() : 0;
        used = cpuTicksOver(l, seconds, 0);
        serverUsed = underWine ? wineserverTicks() - serverBefore : 0;
    }
    if (!moving) {
        state.SkipWithError("the ball did not move after the keys");
        return;
    }
    reportCpu(state, used, seconds);
    if (underWine)
        state.counters["wineserver_cpu_percent"] = ticksToPercent(serverUsed, seconds);
}

// A program that only wakes up every millisecond, no window.
void BM_Floor(benchmark::State& state, const char* program)
{
    const int seconds = int(state.range(0));
    long used = 0;
    for (auto _ : state) {
        Launched l = launchHeadless(program);
        if (l.paintedAfterMs < 0) {
            state.SkipWithError("the program did not start");
            return;
        }
        used = cpuTicksOver(l, seconds);
    }
    reportCpu(state, used, seconds);
}

} // namespace

BENCHMARK_CAPTURE(BM_Start, zumpel, ZUMPEL_BINARY)
    ->Iterations(1)
    ->Repetitions(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Start, peer, PEER_BINARY)
    ->Iterations(1)
    ->Repetitions(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Start, minimal_window, MINIMAL_BINARY)
    ->Iterations(1)
    ->Repetitions(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Start, minimal_window_text, MINIMAL_BINARY, {QStringLiteral("--text")})
    ->Iterations(1)
    ->Repetitions(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Idle, zumpel, ZUMPEL_BINARY)
    ->ArgName("seconds")
    ->Arg(15)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Idle, minimal_window, MINIMAL_BINARY)
    ->ArgName("seconds")
    ->Arg(15)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Busy, zumpel_1ms_steps5, ZUMPEL_BINARY)
    ->ArgName("seconds")
    ->Arg(10)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Busy, peer_1ms_steps5, PEER_BINARY)
    ->ArgName("seconds")
    ->Arg(10)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Floor, timerfd_c_1ms, FLOOR_C_BINARY)
    ->ArgName("seconds")
    ->Arg(10)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Floor, timerfd_qt_1ms, FLOOR_QT_BINARY)
    ->ArgName("seconds")
    ->Arg(10)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kSecond);

// The Windows build under Wine, beside the Linux one, where its .exe is named.
void registerWindowsBuild()
{
    const QString exe = windowsProgram();
    if (exe.isEmpty())
        return;
    benchmark::RegisterBenchmark("BM_Start/zumpel_wine", BM_Start, "wine", QStringList{exe})
        ->Iterations(1)
        ->Repetitions(15)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Busy/zumpel_wine_1ms_steps5", BM_Busy, "wine",
                                 QStringList{exe})
        ->ArgName("seconds")
        ->Arg(10)
        ->Iterations(1)
        ->Repetitions(3)
        ->Unit(benchmark::kSecond);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    registerWindowsBuild();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    probe::connect();
    RatioReporter reporter;
    for (const char* figure : {"real", "VmHWM_kB"}) {
        reporter.compare("BM_Start/zumpel", "BM_Start/peer", figure, "median");
        reporter.compare("BM_Start/zumpel", "BM_Start/minimal_window/", figure, "median");
        reporter.compare("BM_Start/zumpel", "BM_Start/minimal_window_text/", figure, "median");
        reporter.compare("BM_Start/peer", "BM_Start/minimal_window_text/", figure, "median");
    }
    reporter.compare("BM_Idle/zumpel", "BM_Idle/minimal_window", "cpu_ticks");
    for (const char* subject : {"BM_Busy/zumpel", "BM_Busy/peer"}) {
        reporter.compare(subject, "BM_Floor/timerfd_qt", "cpu_percent", "median");
        reporter.compare(subject, "BM_Floor/timerfd_c", "cpu_percent", "median");
    }
    reporter.compare("BM_Busy/zumpel", "BM_Busy/peer", "cpu_percent", "median");
    reporter.compare("BM_Start/zumpel_wine", "BM_Start/zumpel/", "real", "median");
    reporter.compare("BM_Busy/zumpel_wine", "BM_Busy/zumpel_1ms", "cpu_percent", "median");
    reporter.compare("BM_Floor/timerfd_qt", "BM_Floor/timerfd_c", "cpu_percent", "median");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    probe::disconnect();
    return 0;
}
