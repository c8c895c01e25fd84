#include "DeviceScale.h"

#include <cmath>

namespace Vcl::Win32 {

namespace {

constexpr double logicalInch = 96.0;

} // namespace

double systemScale()
{
    static const double dotsPerInch = [] {
        HDC screen = GetDC(nullptr);
        const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
        if (screen)
            ReleaseDC(nullptr, screen);
        return dpi > 0 ? dpi : logicalInch;
    }();
    return dotsPerInch / logicalInch;
}

double scaleOf(HWND window)
{
    // Windows 10 knows each window's resolution; earlier systems have the desktop's only.
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto dpiForWindow = reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const UINT dpi = dpiForWindow ? dpiForWindow(window) : 0;
    return dpi > 0 ? dpi / logicalInch : systemScale();
}

int systemMetric(int index, double scale)
{
    using MetricsForDpi = int(WINAPI*)(int, UINT);
    static const auto metricsForDpi = reinterpret_cast<MetricsForDpi>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
    if (metricsForDpi)
        return metricsForDpi(index, UINT(std::lround(scale * logicalInch)));
    return GetSystemMetrics(index);
}

void addFrame(RECT& rect, DWORD style, bool menu, DWORD exStyle, double scale)
{
    using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = reinterpret_cast<AdjustForDpi>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    if (adjustForDpi)
        adjustForDpi(&rect, style, menu, exStyle, UINT(std::lround(scale * logicalInch)));
    else
        AdjustWindowRectEx(&rect, style, menu, exStyle);
}

int toDevice(int logical, double scale)
{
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
    return {toDevice(logical.width, scale), toDevice(logical.height, scale)};
}

TSize toLogical(TSize device, double scale)
{
    return {toLogical(device.width, scale), toLogical(device.height, scale)};
}

} // namespace Vcl::Win32
