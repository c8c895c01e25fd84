#pragma once

// The system's high-resolution clock: now, and its ticks per second.

#include "Win32Api.h"

#include <cstdint>

namespace Vcl::Win32 {

inline std::int64_t counterNow()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

inline std::int64_t counterFrequency()
{
    static const std::int64_t frequency = [] {
        LARGE_INTEGER value;
        QueryPerformanceFrequency(&value);
        return value.QuadPart;
    }();
    return frequency;
}

} // namespace Vcl::Win32
