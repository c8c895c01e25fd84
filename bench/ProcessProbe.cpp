/*
 * Watches and drives another program from outside through one X connection and /proc. The
 * connection and root window are shared by the window and pixel functions, so connect() has to
 * succeed before any of those is called. launch() starts a process, then polls the window list and
 * the screen until yellow shows, and hands back the process for the caller to measure and pass to
 * finish(). The /proc readers and the xdotool calls do not use the connection.
 */
#include "ProcessProbe.h"

#include <QDir>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace probe {

namespace {

xcb_connection_t* display = nullptr;
xcb_window_t root = 0;

xcb_atom_t atom(const char* name)
{
    // The 0 asks the server to create a missing atom, so the result is valid even before a window
    // manager has used the name. XCB_ATOM_NONE comes back only when the request fails.
    auto* reply = xcb_intern_atom_reply(
        display, xcb_intern_atom(display, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return result;
}

} // namespace

bool connect()
{
    int screen = 0;
    display = xcb_connect(nullptr, &screen);
    // xcb_connect returns an object even on failure, and that object still has to be released. The
    // null left behind is what needDisplay() tests.
    if (xcb_connection_has_error(display)) {
        xcb_disconnect(display);
        display = nullptr;
        return false;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(display));
    // DISPLAY may name a screen: for ":0.1" screen is 1, so one step reaches the second root.
    for (int i = 0; i < screen; ++i)
        xcb_screen_next(&it);
    root = it.data->root;
    return true;
}

void disconnect()
{
    if (display)
        xcb_disconnect(display);
    display = nullptr;
}

bool needDisplay(benchmark::State& state)
{
    if (display)
        return true;
    state.SkipWithError("no X display (run it through scripts/bench)");
    return false;
}

xcb_connection_t* connection()
{
    return display;
}

xcb_window_t rootWindow()
{
    return root;
}

xcb_window_t windowOf(qint64 pid)
{
    // Looked up on the first call and kept for the life of the process.
    static const xcb_atom_t clientList = atom("_NET_CLIENT_LIST");
    static const xcb_atom_t wmPid = atom("_NET_WM_PID");
    auto* list = xcb_get_property_reply(
        display, xcb_get_property(display, 0, root, clientList, XCB_ATOM_WINDOW, 0, 1024), nullptr);
    xcb_window_t found = 0;
    if (list) {
        const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list));
        // Window ids are 32 bits wide, so a 12-byte value holds 3 windows.
        const int count = xcb_get_property_value_length(list) / 4;
        for (int i = 0; i < count && !found; ++i) {
            auto* p = xcb_get_property_reply(
                display, xcb_get_property(display, 0, windows[i], wmPid, XCB_ATOM_CARDINAL, 0, 1),
                nullptr);
            // A window may close between the list and this query, or carry no pid; either way it
            // is passed over.
            if (p && xcb_get_property_value_length(p) == 4 &&
                *static_cast<const uint32_t*>(xcb_get_property_value(p)) == uint32_t(pid))
                found = windows[i];
            free(p);
        }
    }
    free(list);
    return found;
}

QPoint screenOrigin(xcb_window_t window)
{
    // Translating the window's own (0, 0) gives the client area's corner, even when the window
    // manager has put the window inside a frame.
    auto* at = xcb_translate_coordinates_reply(
        display, xcb_translate_coordinates(display, window, root, 0, 0), nullptr);
    if (!at)
        return {-1, -1};
    const QPoint origin(at->dst_x, at->dst_y);
    free(at);
    return origin;
}

std::vector<uint32_t> grab(int x, int y, int width, int height)
{
    std::vector<uint32_t> pixels;
    // Also catches the (-1, -1) that screenOrigin() returns on failure, so showsYellow() then
    // answers false.
    if (x < 0 || y < 0)
        return pixels;
    auto* image =
        xcb_get_image_reply(display,
                            xcb_get_image(display, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(x),
                                          int16_t(y), uint16_t(width), uint16_t(height), ~0u),
                            nullptr);
    if (!image)
        return pixels;
    const auto* data = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
    pixels.assign(data, data + xcb_get_image_data_length(image) / 4);
    // Drops the byte above the colour, so 0xffffff00 becomes 0xffff00 and compares equal to
    // yellow.
    for (uint32_t& pixel : pixels)
        pixel &= 0xffffff;
    free(image);
    return pixels;
}

bool showsYellow(xcb_window_t window)
{
    const QPoint at = screenOrigin(window);
    for (uint32_t pixel : grab(at.x(), at.y(), 80, 120))
        if (pixel == 0xffff00)
            return true;
    return false;
}

namespace {

std::unique_ptr<QProcess> start(const char* program, const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    // Read afresh at each start, so a variable the caller sets just before launching reaches the
    // child.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QString::fromLocal8Bit(program), arguments);
    return process;
}

} // namespace

Launched launch(const char* program, const QStringList& arguments)
{
    Launched l;
    QElapsedTimer clock;
    // Started before the process, so the time to create it counts in paintedAfterMs and in the 20
    // s limit.
    clock.start();
    l.process = start(program, arguments);
    if (!l.process->waitForStarted(10000))
        return l;
    const qint64 pid = l.process->processId();
    while (clock.elapsed() < 20000) {
        // Once found, the window is kept and later rounds only look at its pixels. On a timeout it
        // may be set while paintedAfterMs is still -1, so success is judged by paintedAfterMs.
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

Launched launchHeadless(const char* program)
{
    Launched l;
    l.process = start(program, {});
    // With no window to wait for, 0 only marks that the process started; -1 stays when it did not.
    if (l.process->waitForStarted(10000))
        l.paintedAfterMs = 0;
    return l;
}

void finish(Launched& l)
{
    l.process->terminate();
    // A program that ignores the polite request for 5 s is killed, then waited for again so that
    // it is reaped.
    if (!l.process->waitForFinished(5000)) {
        l.process->kill();
        l.process->waitForFinished(5000);
    }
}

double statusKb(qint64 pid, const char* field)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The colon makes the whole field name match. For "VmHWM:   51234 kB" the rest is trimmed and
    // cut at the space, giving 51234.
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble();
    return 0;
}

QString windowsProgram()
{
    return qEnvironmentVariable("ZUMPEL_BENCH_WINDOWS_EXE");
}

long wineserverTicks()
{
    long ticks = 0;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        QFile comm(proc.filePath(entry + QStringLiteral("/comm")));
        // A process may end between the listing and the reading; cpuTicks() then returns -1, which
        // must not lower the sum.
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed().startsWith("wineserver"))
            ticks += std::max(0L, cpuTicks(pid));
    }
    return ticks;
}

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

double ticksToPercent(long ticks, double seconds)
{
    // 100 means one core fully used. At 100 ticks per second, 50 ticks over 10 s give 5.
    return 100.0 * double(ticks) / double(sysconf(_SC_CLK_TCK)) / seconds;
}

bool xdotool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool type(xcb_window_t window, const QStringList& keys)
{
    // Focus comes first because the keys go to whichever window holds it; if focusing fails, none
    // are sent.
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                    QString::number(window)}) &&
           xdotool(
               QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} +
               keys);
}

} // namespace probe
