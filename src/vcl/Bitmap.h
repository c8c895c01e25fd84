#pragma once

// A picture's pixels as libjpeg decodes them: rows of red, green and blue bytes, the top row
// first, with nothing between the rows.

#include "Geometry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Vcl {

class RgbBitmap
{
public:
    RgbBitmap() = default;
    // A black bitmap of this size; nothing when its memory cannot be had.
    static std::optional<RgbBitmap> allocate(TSize size);

    TSize size() const { return m_size; }
    int width() const { return m_size.width; }
    int height() const { return m_size.height; }
    bool empty() const { return m_bytes.empty(); }
    std::size_t bytesPerLine() const { return std::size_t(m_size.width) * 3; }
    unsigned char* bits() { return m_bytes.data(); }
    const unsigned char* bits() const { return m_bytes.data(); }
    const unsigned char* scanLine(int y) const { return bits() + bytesPerLine() * std::size_t(y); }

    // Tells one bitmap's pixels from another's: each bitmap made gets a new one, so that a
    // copy made from it (scaled, say) knows when it is out of date.
    std::uint64_t serial() const { return m_serial; }

    // The same size and the same pixels.
    friend bool operator==(const RgbBitmap& left, const RgbBitmap& right)
    {
        return left.m_size == right.m_size && left.m_bytes == right.m_bytes;
    }

private:
    TSize m_size;
    std::vector<unsigned char> m_bytes;
    std::uint64_t m_serial = 0;
};

// The bitmap at another size, each pixel taken from the source pixel it falls on (no blending,
// so a picture's sharp edges stay sharp): the pixel at (x, y) is the source's at
// (x * width / newWidth, y * height / newHeight). Empty for a size without pixels or when the
// memory cannot be had.
RgbBitmap scaledNearest(const RgbBitmap& source, TSize size);

} // namespace Vcl
