#pragma once

// The components measure in logical pixels, 96 to the inch; the window system in device
// pixels. The program declares itself aware of the monitors' resolution, so it scales by the
// resolution the desktop had when the program started: every place and size that crosses the
// platform, and the canvas through its mapping mode.

#include "Win32Api.h"

namespace Vcl::Win32 {

// Device pixels per logical one; read once, at the first use.
double scale();

int toDevice(int logical);
int toLogical(int device);
TRect toDevice(const TRect& logical);
TRect toLogical(const TRect& device);
TSize toDevice(TSize logical);
TSize toLogical(TSize device);

} // namespace Vcl::Win32
