/*
 * Turns a resolution in dots per inch into a factor of device pixels per logical one, and converts
 * lengths, sizes and rectangles both ways by that factor. The factor comes from scaleOf() for a
 * window, which falls back on systemScale(), and callers pass it to the other functions. Functions
 * of user32 that may be missing are looked up by name once, at the first call that needs them.
 */
#include "DeviceScale.h"

#include <cmath>

namespace Vcl::Win32 {

namespace {

constexpr double logicalInch = 96.0;

// A function of user32 that only some versions of the system have; nullptr where it has none.
template <class Function> Function user32Function(const char* name)
{
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

UINT dpiAt(double scale)
{
    // Rounded, because the cast alone would cut a product just below a whole number down by one;
    // 1.25 gives 120.
    return UINT(std::lround(scale * logicalInch));
}

} // namespace

double scaleAt(int dotsPerInch)
{
    return dotsPerInch / logicalInch;
}

double systemScale()
{
    // Worked out at the first call and kept from then on.
    static const double scale = [] {
        HDC screen = GetDC(nullptr);
        const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
        if (screen)
            ReleaseDC(nullptr, screen);
        // Without a resolution the scale is 1, never 0, as toLogical() divides by it.
        return dpi > 0 ? scaleAt(dpi) : 1.0;
    }();
    return scale;
}

double scaleOf(HWND window)
{
    // Windows 10 knows each window's resolution; earlier systems have the desktop's only.
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpiForWindow = user32Function<DpiForWindow>("GetDpiForWindow");
    const UINT dpi = dpiForWindow ? dpiForWindow(window) : 0;
    return dpi > 0 ? scaleAt(int(dpi)) : systemScale();
}

int systemMetric(int index, double scale)
{
    using MetricsForDpi = int(WINAPI*)(int, UINT);
    static const auto metricsForDpi = user32Function<MetricsForDpi>("GetSystemMetricsForDpi");
    if (metricsForDpi)
        return metricsForDpi(index, dpiAt(scale));
    // This call takes no resolution, so `scale` has no effect here.
    return GetSystemMetrics(index);
}

void addFrame(RECT& rect, DWORD style, bool menu, DWORD exStyle, double scale)
{
    using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = user32Function<AdjustForDpi>("AdjustWindowRectExForDpi");
    if (adjustForDpi)
        adjustForDpi(&rect, style, menu, exStyle, dpiAt(scale));
    else
        AdjustWindowRectEx(&rect, style, menu, exStyle);
}

int toDevice(int logical, double scale)
{
    // Halves round away from zero: 2 at 1.25 is 2.5 and gives 3, and -2 gives -3.
    return int(std::lround(logical * scale));
}

int toLogical(int device, double scale)
{
    return int(std::lround(device / scale));
}

TRect toDevice(const TRect& logical, double scale)
{
    // The edges are scaled, not the size, so that neighbours stay neighbours.
    const int left = toDevice(logical.left, scale), top = toDevice(logical.top, scale);
    // At 1.25 a box from 1 to 2 becomes 1 to 3, and its neighbour starts at 3 too; the width
    // scaled alone would be 1 and leave a gap.
    return {left, top, toDevice(logical.right(), scale) - left,
            toDevice(logical.bottom(), scale) - top};
}

TRect toLogical(const TRect& device, double scale)
{
    const int left = toLogical(device.left, scale), top = toLogical(device.top, scale);
    return {left, top, toLogical(device.right(), scale) - left,
            toLogical(device.bottom(), scale) - top};
}

TSize toDevice(TSize logical, double scale)
{
    // A size has no edges to go by, so it can differ by a pixel from the size of a converted
    // rectangle.
    return {toDevice(logical.width, scale), toDevice(logical.height, scale)};
}

TSize toLogical(TSize device, double scale)
{
    return {toLogical(device.width, scale), toLogical(device.height, scale)};
}

} // namespace Vcl::Win32
