#pragma once

// The Windows headers as the Win32 platform includes them, and the conversions between the
// components' values and the window system's: text (both are UTF-16), rectangles and colours.
// Coordinates here are device pixels; DeviceScale.h converts from the components' logical ones.
//
// The components name some constants as the window system does (VK_RETURN, DEFAULT_CHARSET),
// which its headers define as macros: their declarations come first, and the platform's code
// uses the macros, of the same values, after.
#include "vcl/Geometry.h"
#include "vcl/Rgb.h"
#include "vcl/String.h"
#include "vcl/Types.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string_view>

namespace Vcl {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows speaks UTF-16");

// A string's units as the window system reads them, up to the terminating zero the string
// keeps.
inline const wchar_t* wide(const String& text)
{
    return reinterpret_cast<const wchar_t*>(text.units().c_str());
}

inline std::u16string_view unitsOf(const wchar_t* text, int length)
{
    return {reinterpret_cast<const char16_t*>(text), std::size_t(length)};
}

inline COLORREF colorRef(Rgb color)
{
    return RGB(color.red, color.green, color.blue);
}

inline Rgb rgbOf(COLORREF color)
{
    return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

inline TRect rectOf(const RECT& rect)
{
    return {int(rect.left), int(rect.top), int(rect.right - rect.left),
            int(rect.bottom - rect.top)};
}

inline RECT nativeRect(const TRect& rect)
{
    return {rect.left, rect.top, rect.right(), rect.bottom()};
}

} // namespace Vcl
