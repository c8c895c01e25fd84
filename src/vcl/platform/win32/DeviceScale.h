#pragma once

// The components measure in logical pixels, 96 to the inch; the window system in device
// pixels. The program declares itself aware of each monitor's resolution, so every window
// scales by the resolution of the monitor it is on: every place and size that crosses the
// platform, and the canvas through its mapping mode. The window system tells a window of a new
// resolution when it moves to another monitor (WM_DPICHANGED).

#include "Win32Api.h"

namespace Vcl::Win32 {

// Device pixels per logical one at a resolution of `dotsPerInch`.
double scaleAt(int dotsPerInch);
// The same on the desktop as it was when the program started.
double systemScale();
// The same for the top-level window `window` where it is now, as the window system knows it.
double scaleOf(HWND window);

// A measure of the window system's (GetSystemMetrics) as it is at `scale`.
int systemMetric(int index, double scale);
// The outer rectangle of a window of these styles around the client area `rect`, with its
// frame at `scale` (AdjustWindowRectEx).
void addFrame(RECT& rect, DWORD style, bool menu, DWORD exStyle, double scale);

int toDevice(int logical, double scale);
int toLogical(int device, double scale);
TRect toDevice(const TRect& logical, double scale);
TRect toLogical(const TRect& device, double scale);
TSize toDevice(TSize logical, double scale);
TSize toLogical(TSize device, double scale);

} // namespace Vcl::Win32
