// The ball as the screen shows it, measured from outside on a wide X server (DISPLAY;
// scripts/bench starts a 4200 x 700 Xvfb + openbox for it):
//
// The program's window is made 4,185 pixels wide on the client side, so its field is 4,000
// pixels wide; through the keyboard (xdotool) the period is set to 1 ms and the horizontal
// step to 1 px, so every tick that really happens moves the ball by one pixel. The ball's
// place is then read from one-row screen grabs (xcb_get_image of the row through the ball)
// every 20 ms for a few seconds: its travel over the time between the first and the last grab
// is px/s, the ticks per second that reached the screen. The peer (bench/peer, the same
// window written by hand on Qt Widgets, one precise QTimer) is measured the same way.
//
// "grabbed": the same while another client grabs the whole screen once a second (ImageMagick's
// import of the root window, as a screenshot tool or a screen recorder does), which keeps the
// X server busy for a good part of each second; grab_ms is how long each import took.

#include "ProcessProbe.h"
#include "Ratios.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

using namespace probe;

namespace {

constexpr int fieldWidth = 4000;
// The main window's client area is the field plus the column of scroll bars.
constexpr int clientWidth = fieldWidth + 185;
constexpr int clientHeight = 420;

// Grabs the whole screen once a second with ImageMagick's import (one XGetImage of the root
// window, as screenshot tools and screen recorders do), in a process of its own, until stopped.
class ScreenGrabber
{
public:
    ScreenGrabber() : m_thread([this] { run(); }) {}
    ~ScreenGrabber()
    {
        m_stop = true;
        m_thread.join();
    }
    double meanGrabMs() const { return m_grabs ? m_totalMs / m_grabs : 0; }

private:
    void run()
    {
        char program[] = "import";
        char window[] = "-window";
        char root[] = "root";
        char output[] = "miff:/dev/null";
        char* const argv[] = {program, window, root, output, nullptr};
        QElapsedTimer clock;
        clock.start();
        qint64 next = 0;
        while (!m_stop) {
            if (clock.elapsed() < next) {
                QThread::msleep(5);
                continue;
            }
            next += 1000;
            const qint64 before = clock.nsecsElapsed();
            pid_t pid = 0;
            if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0)
                return;
            int status = 0;
            waitpid(pid, &status, 0);
            m_totalMs += double(clock.nsecsElapsed() - before) / 1e6;
            ++m_grabs;
        }
    }

    std::atomic<bool> m_stop{false};
    double m_totalMs = 0;
    int m_grabs = 0;
    std::thread m_thread;
};

// The first yellow pixel of a screen row, or -1.
int ballIn(const std::vector<uint32_t>& row)
{
    for (size_t x = 0; x < row.size(); ++x)
        if (row[x] == 0xffff00)
            return int(x);
    return -1;
}

// The screen row through the middle of the ball resting in the window's top-left corner.
int ballRow(xcb_window_t window)
{
    const QPoint origin = screenOrigin(window);
    const int height = 120;
    const std::vector<uint32_t> area = grab(origin.x(), origin.y(), 60, height);
    int first = -1;
    int last = -1;
    for (int y = 0; y < height && size_t(y * 60 + 60) <= area.size(); ++y)
        for (int x = 0; x < 60; ++x)
            if (area[size_t(y * 60 + x)] == 0xffff00) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return first < 0 ? -1 : origin.y() + (first + last) / 2;
}

struct Sample
{
    double ms;    // when the grab's answer came
    int x;        // the ball's left edge on the screen
    bool settled; // the server answered at once, this time and the two times before
};

// sharedMemory false: the program is started with QT_XCB_NO_MITSHM=1, as the program itself
// sets it; with the peer, that shows what leaving shared memory out costs a Qt program.
void BM_Speed(benchmark::State& state, const char* program, const QStringList& arguments,
              bool grabbed, bool sharedMemory)
{
    if (!needDisplay(state))
        return;
    const double seconds = double(state.range(0));
    double pxPerS = 0;
    double cpuPercent = 0;
    double grabMs = 0;
    for (auto _ : state) {
        if (!sharedMemory)
            qputenv("QT_XCB_NO_MITSHM", "1");
        Launched l = launch(program, arguments);
        if (!sharedMemory)
            qunsetenv("QT_XCB_NO_MITSHM");
        if (l.paintedAfterMs < 0) {
            finish(l);
            state.SkipWithError("the window was not painted within 20 s");
            return;
        }
        const QString window = QString::number(l.window);
        xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), window,
                 QStringLiteral("0"), QStringLiteral("0")});
        xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), window,
                 QString::number(clientWidth), QString::number(clientHeight)});
        QThread::msleep(500);
        const int row = ballRow(l.window);
        // From «пуск» four Tabs on to the period bar: one up and back to 1 ms; then back two
        // bars to the horizontal step: 1 px.
        const QStringList keys{
            QStringLiteral("Tab"),       QStringLiteral("Tab"),       QStringLiteral("Tab"),
            QStringLiteral("Tab"),       QStringLiteral("Right"),     QStringLiteral("Home"),
            QStringLiteral("shift+Tab"), QStringLiteral("shift+Tab"), QStringLiteral("Right")};
        if (row < 0 || !type(l.window, keys)) {
            finish(l);
            state.SkipWithError(row < 0 ? "no ball in the window's corner" : "xdotool failed");
            return;
        }
        std::unique_ptr<ScreenGrabber> grabber;
        if (grabbed)
            grabber = std::make_unique<ScreenGrabber>();
        QThread::msleep(200);

        std::vector<Sample> samples;
        QElapsedTimer clock;
        clock.start();
        const long cpuBefore = cpuTicks(l.pid());
        int quietInARow = 0;
        while (clock.elapsed() < seconds * 1000 + 2000) {
            const qint64 asked = clock.nsecsElapsed();
            const int x = ballIn(grab(0, row, 4200, 1));
            const qint64 answered = clock.nsecsElapsed();
            quietInARow = answered - asked < 5000000 ? quietInARow + 1 : 0;
            if (x >= 0)
                samples.push_back({double(answered) / 1e6, x, quietInARow >= 3});
            if (x > fieldWidth - 200) // before the far edge turns it back
                break;
            QThread::msleep(20);
        }
        const double cpuSeconds = double(clock.elapsed()) / 1000;
        const long cpuUsed = cpuTicks(l.pid()) - cpuBefore;
        if (grabber)
            grabMs = grabber->meanGrabMs();
        grabber.reset();
        finish(l);

        if (qEnvironmentVariableIsSet("ZUMPEL_BENCH_TRACE"))
            for (const Sample& s : samples)
                fprintf(stderr, "%9.1f ms  x %5d%s\n", s.ms, s.x,
                        s.settled ? "" : "  (server busy)");
        const Sample* first = nullptr;
        const Sample* last = nullptr;
        for (const Sample& s : samples)
            if (s.settled) {
                if (!first)
                    first = &s;
                last = &s;
            }
        if (!first || last->ms - first->ms < seconds * 1000 * 0.9) {
            state.SkipWithError("too few settled grabs of the ball");
            return;
        }
        pxPerS = double(last->x - first->x) / ((last->ms - first->ms) / 1000);
        cpuPercent = ticksToPercent(cpuUsed, cpuSeconds);
        state.SetIterationTime((last->ms - first->ms) / 1000);
    }
    state.counters["px_per_s"] = pxPerS;
    state.counters["cpu_percent"] = cpuPercent;
    if (grabbed)
        state.counters["grab_ms"] = grabMs;
}

} // namespace

// The program and its peer, each on a quiet server and while the screen is grabbed; and the
// program's Windows build under Wine, where ZUMPEL_BENCH_WINDOWS_EXE names its .exe.
void registerSpeeds()
{
    const struct
    {
        const char* name;
        const char* program;
        bool grabbed;
        bool sharedMemory;
    } runs[] = {{"BM_Speed/zumpel_quiet", ZUMPEL_BINARY, false, false},
                {"BM_Speed/peer_quiet", PEER_BINARY, false, true},
                {"BM_Speed/zumpel_grabbed", ZUMPEL_BINARY, true, false},
                {"BM_Speed/peer_grabbed", PEER_BINARY, true, true},
                {"BM_Speed/peer_noshm_quiet", PEER_BINARY, false, false},
                {"BM_Speed/peer_noshm_grabbed", PEER_BINARY, true, false}};
    auto speed = [](const char* name, const char* program, const QStringList& arguments,
                    bool grabbed, bool sharedMemory) {
        benchmark::RegisterBenchmark(name, BM_Speed, program, arguments, grabbed, sharedMemory)
            ->ArgName("seconds")
            ->Arg(3)
            ->Iterations(1)
            ->Repetitions(3)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    };
    for (const auto& run : runs)
        speed(run.name, run.program, {}, run.grabbed, run.sharedMemory);
    if (const QString exe = windowsProgram(); !exe.isEmpty()) {
        speed("BM_Speed/zumpel_wine_quiet", "wine", {exe}, false, true);
        speed("BM_Speed/zumpel_wine_grabbed", "wine", {exe}, true, true);
    }
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    registerSpeeds();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    probe::connect();
    RatioReporter reporter;
    for (const char* figure : {"px_per_s", "cpu_percent"}) {
        reporter.compare("BM_Speed/zumpel_quiet", "BM_Speed/peer_quiet", figure, "median");
        reporter.compare("BM_Speed/zumpel_grabbed", "BM_Speed/peer_grabbed", figure, "median");
    }
    reporter.compare("BM_Speed/zumpel_grabbed", "BM_Speed/zumpel_quiet", "px_per_s", "median");
    for (const char* figure : {"px_per_s", "cpu_percent"}) {
        reporter.compare("BM_Speed/zumpel_wine_quiet", "BM_Speed/zumpel_quiet", figure, "median");
        reporter.compare("BM_Speed/zumpel_wine_grabbed", "BM_Speed/zumpel_grabbed", figure,
                         "median");
    }
    reporter.compare("BM_Speed/peer_grabbed", "BM_Speed/peer_quiet", "px_per_s", "median");
    for (const char* figure : {"px_per_s", "cpu_percent"}) {
        reporter.compare("BM_Speed/peer_noshm_quiet", "BM_Speed/peer_quiet", figure, "median");
        reporter.compare("BM_Speed/peer_noshm_grabbed", "BM_Speed/peer_grabbed", figure, "median");
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    probe::disconnect();
    return 0;
}
