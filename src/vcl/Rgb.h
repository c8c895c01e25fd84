#pragma once

// A colour as the screen shows it: red, green and blue, 0 to 255 each.

#include <cstdint>

namespace Vcl {

struct Rgb
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

} // namespace Vcl
