#pragma once

// Looking at a program from outside, on the X server of DISPLAY: starting it, finding its
// managed window (_NET_CLIENT_LIST, _NET_WM_PID), reading pixels of the screen
// (xcb_get_image of the root window, which is what a screenshot shows), and its CPU time and
// memory from /proc. No hooks in the program looked at.

#include <benchmark/benchmark.h>

#include <QPoint>
#include <QProcess>
#include <QStringList>

#include <xcb/xcb.h>

#include <memory>
#include <vector>

namespace probe {

// Connects to DISPLAY; false when there is no X server.
bool connect();
void disconnect();
// Skips the benchmark with a message when there is no X server.
bool needDisplay(benchmark::State& state);

xcb_connection_t* connection();
xcb_window_t rootWindow();

// The managed top-level window of process pid, or 0.
xcb_window_t windowOf(qint64 pid);
// The screen position of a window's client area, or (-1, -1).
QPoint screenOrigin(xcb_window_t window);
// The pixels (0xRRGGBB) of a rectangle of the screen; empty when it cannot be read.
std::vector<uint32_t> grab(int x, int y, int width, int height);
// Whether the screen shows a yellow pixel in the top-left 80 x 120 of the window.
bool showsYellow(xcb_window_t window);

struct Launched
{
    std::unique_ptr<QProcess> process;
    double paintedAfterMs = -1;
    xcb_window_t window = 0;

    qint64 pid() const { return process->processId(); }
};

// Starts program and waits (up to 20 s) for its window to be painted, yellow in its corner.
Launched launch(const char* program, const QStringList& arguments = {});
// Starts a program that shows no window.
Launched launchHeadless(const char* program);
void finish(Launched& l);

// The Windows build of the program, for running it under Wine beside the Linux one: the .exe
// that ZUMPEL_BENCH_WINDOWS_EXE names, launched as "wine <exe>" (its process keeps the pid
// wine starts with); empty when none is named.
QString windowsProgram();
// The CPU time the Wine server has used so far, in clock ticks: a Windows program's window
// calls go through it, so its time is part of what the program costs. 0 when none runs.
long wineserverTicks();

// A field of /proc/<pid>/status in kB, e.g. "VmHWM".
double statusKb(qint64 pid, const char* field);
// User plus system CPU time of pid so far, in clock ticks.
long cpuTicks(qint64 pid);
double ticksToPercent(long ticks, double seconds);

bool xdotool(const QStringList& args);
// Gives the window the focus and types keys into it, 30 ms apart.
bool type(xcb_window_t window, const QStringList& keys);

} // namespace probe
