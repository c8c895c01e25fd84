#pragma once

// How much room text takes in one font on this platform, for laying text out above it.

#include <string_view>

namespace Vcl {

class FontMetrics
{
public:
    virtual ~FontMetrics() = default;

    // The distance from one line of text to the next.
    virtual int lineHeight() const = 0;
    // How far the pen moves across the text.
    virtual int width(std::u16string_view text) const = 0;
};

} // namespace Vcl
