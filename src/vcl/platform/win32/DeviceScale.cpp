#include "DeviceScale.h"

#include <cmath>

namespace Vcl::Win32 {

double scale()
{
    static const double dotsPerInch = [] {
        HDC screen = GetDC(nullptr);
        const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
        if (screen)
            ReleaseDC(nullptr, screen);
        return dpi > 0 ? dpi : 96;
    }();
    return dotsPerInch / 96.0;
}

int toDevice(int logical)
{
    return int(std::lround(logical * scale()));
}

int toLogical(int device)
{
    return int(std::lround(device / scale()));
}

TRect toDevice(const TRect& logical)
{
    // The edges are scaled, not the size, so that neighbours stay neighbours.
    const int left = toDevice(logical.left), top = toDevice(logical.top);
    return {left, top, toDevice(logical.right()) - left, toDevice(logical.bottom()) - top};
}

TRect toLogical(const TRect& device)
{
    const int left = toLogical(device.left), top = toLogical(device.top);
    return {left, top, toLogical(device.right()) - left, toLogical(device.bottom()) - top};
}

TSize toDevice(TSize logical)
{
    return {toDevice(logical.width), toDevice(logical.height)};
}

TSize toLogical(TSize device)
{
    return {toLogical(device.width), toLogical(device.height)};
}

} // namespace Vcl::Win32
