// The program as a process on an X server (DISPLAY; scripts/bench starts Xvfb + openbox):
//
//  - start-up: from starting the process to its main window painted on screen, and its peak
//    memory (VmHWM), against bench/minimal_window (one empty widget) started the same way,
//    and against minimal_window --text (the same widget with one line of text on it);
//  - idle: CPU time used in 15 s just after start (timer at 1000 ms, ball at rest), against
//    the same for minimal_window;
//  - busy: CPU time used in 10 s with the period set to 1 ms and both steps to 5 through the
//    keyboard (xdotool), the ball moving and bouncing.
//
// All measured from outside: the window is found through the window manager's client list
// (_NET_CLIENT_LIST, _NET_WM_PID) and counts as painted when the screen shows a yellow pixel
// (the ball; minimal_window's background is yellow too) in the top-left corner of its client
// area; CPU and memory come from /proc/<pid>. No hooks in the program.

#include "Ratios.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

xcb_connection_t* display = nullptr;
xcb_window_t root = 0;

xcb_atom_t atom(const char* name)
{
    auto* reply = xcb_intern_atom_reply(
        display, xcb_intern_atom(display, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return result;
}

// The managed top-level window of process pid, or 0.
xcb_window_t windowOf(qint64 pid)
{
    static const xcb_atom_t clientList = atom("_NET_CLIENT_LIST");
    static const xcb_atom_t wmPid = atom("_NET_WM_PID");
    auto* list = xcb_get_property_reply(
        display, xcb_get_property(display, 0, root, clientList, XCB_ATOM_WINDOW, 0, 1024), nullptr);
    xcb_window_t found = 0;
    if (list) {
        const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list));
        const int count = xcb_get_property_value_length(list) / 4;
        for (int i = 0; i < count && !found; ++i) {
            auto* p = xcb_get_property_reply(
                display, xcb_get_property(display, 0, windows[i], wmPid, XCB_ATOM_CARDINAL, 0, 1),
                nullptr);
            if (p && xcb_get_property_value_length(p) == 4 &&
                *static_cast<const uint32_t*>(xcb_get_property_value(p)) == uint32_t(pid))
                found = windows[i];
            free(p);
        }
    }
    free(list);
    return found;
}

// True when the screen shows a yellow pixel in the top-left 80 x 120 of the window.
bool showsYellow(xcb_window_t window)
{
    auto* at = xcb_translate_coordinates_reply(
        display, xcb_translate_coordinates(display, window, root, 0, 0), nullptr);
    if (!at)
        return false;
    const int16_t x = at->dst_x;
    const int16_t y = at->dst_y;
    free(at);
    if (x < 0 || y < 0)
        return false;
    auto* image = xcb_get_image_reply(
        display, xcb_get_image(display, XCB_IMAGE_FORMAT_Z_PIXMAP, root, x, y, 80, 120, ~0u),
        nullptr);
    if (!image)
        return false;
    bool yellow = false;
    const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
    const int count = xcb_get_image_data_length(image) / 4;
    for (int i = 0; i < count && !yellow; ++i)
        yellow = (pixels[i] & 0xffffff) == 0xffff00;
    free(image);
    return yellow;
}

struct Launched
{
    std::unique_ptr<QProcess> process;
    double paintedAfterMs = -1;
    xcb_window_t window = 0;
};

// Starts program and waits (up to 20 s) for its window to be painted.
Launched launch(const char* program, const char* argument = nullptr)
{
    Launched l;
    l.process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    l.process->setProcessEnvironment(env);
    l.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    QStringList arguments;
    if (argument)
        arguments << QString::fromLocal8Bit(argument);
    l.process->start(QString::fromLocal8Bit(program), arguments);
    if (!l.process->waitForStarted(10000))
        return l;
    const qint64 pid = l.process->processId();
    while (clock.elapsed() < 20000) {
        if (!l.window)
            l.window = windowOf(pid);
        if (l.window && showsYellow(l.window)) {
            l.paintedAfterMs = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
        QThread::usleep(500);
    }
    return l;
}

void finish(Launched& l)
{
    l.process->terminate();
    if (!l.process->waitForFinished(5000)) {
        l.process->kill();
        l.process->waitForFinished(5000);
    }
}

// A field of /proc/<pid>/status in kB, e.g. "VmHWM".
double statusKb(qint64 pid, const char* field)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// User plus system CPU time of pid so far, in clock ticks.
long cpuTicks(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = file.readAll();
    // Fields after the command name, which is in parentheses and may hold spaces.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLong() + fields.value(12).toLong(); // utime, stime
}

bool needDisplay(benchmark::State& state)
{
    if (display)
        return true;
    state.SkipWithError("no X display (run it through scripts/bench)");
    return false;
}

void BM_Start(benchmark::State& state, const char* program, const char* argument = nullptr)
{
    if (!needDisplay(state))
        return;
    double peakKb = 0;
    for (auto _ : state) {
        Launched l = launch(program, argument);
        if (l.paintedAfterMs < 0) {
            finish(l);
            state.SkipWithError("the window was not painted within 20 s");
            return;
        }
        state.SetIterationTime(l.paintedAfterMs / 1000);
        QThread::msleep(300); // the peak of the start-up, not of the first paint's instant
        peakKb = statusKb(l.process->processId(), "VmHWM");
        finish(l);
    }
    state.counters["VmHWM_kB"] = peakKb;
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
        const qint64 pid = l.process->processId();
        QThread::sleep(1);
        const long before = cpuTicks(pid);
        QThread::sleep(unsigned(seconds));
        used = cpuTicks(pid) - before;
        finish(l);
    }
    state.counters["cpu_ticks"] = double(used);
    state.counters["cpu_percent"] = 100.0 * double(used) / double(sysconf(_SC_CLK_TCK)) / seconds;
}

bool xdotool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void BM_Busy(benchmark::State& state, const char* program)
{
    if (!needDisplay(state))
        return;
    const int seconds = int(state.range(0));
    long used = 0;
    bool moving = false;
    for (auto _ : state) {
        Launched l = launch(program);
        if (l.paintedAfterMs < 0) {
            finish(l);
            state.SkipWithError("the window was not painted within 20 s");
            return;
        }
        const QString window = QString::number(l.window);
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
        if (!xdotool(
                QStringList{QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}) ||
            !xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                                 QStringLiteral("30")} +
                     keys)) {
            finish(l);
            state.SkipWithError("xdotool failed");
            return;
        }
        QThread::sleep(1);
        const qint64 pid = l.process->processId();
        // The ball leaves the corner: the yellow is gone from it at some moment.
        QElapsedTimer look;
        look.start();
        while (!moving && look.elapsed() < 2000)
            moving = !showsYellow(l.window);
        const long before = cpuTicks(pid);
        QThread::sleep(unsigned(seconds));
        used = cpuTicks(pid) - before;
        finish(l);
    }
    if (!moving) {
        state.SkipWithError("the ball did not move after the keys");
        return;
    }
    state.counters["cpu_ticks"] = double(used);
    state.counters["cpu_percent"] = 100.0 * double(used) / double(sysconf(_SC_CLK_TCK)) / seconds;
}

} // namespace

BENCHMARK_CAPTURE(BM_Start, zumpel, ZUMPEL_BINARY)
    ->Iterations(1)
    ->Repetitions(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Start, minimal_window, MINIMAL_BINARY)
    ->Iterations(1)
    ->Repetitions(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Start, minimal_window_text, MINIMAL_BINARY, "--text")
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
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    int screen = 0;
    display = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(display)) {
        xcb_disconnect(display);
        display = nullptr;
    } else {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(display));
        for (int i = 0; i < screen; ++i)
            xcb_screen_next(&it);
        root = it.data->root;
    }
    RatioReporter reporter;
    reporter.compare("BM_Start/zumpel", "BM_Start/minimal_window/", "real", "median");
    reporter.compare("BM_Start/zumpel", "BM_Start/minimal_window/", "VmHWM_kB", "median");
    reporter.compare("BM_Start/zumpel", "BM_Start/minimal_window_text/", "real", "median");
    reporter.compare("BM_Start/zumpel", "BM_Start/minimal_window_text/", "VmHWM_kB", "median");
    reporter.compare("BM_Idle/zumpel", "BM_Idle/minimal_window", "cpu_ticks");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (display)
        xcb_disconnect(display);
    return 0;
}
