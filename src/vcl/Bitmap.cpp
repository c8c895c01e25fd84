/*
 * Allocates zero-filled pixel buffers and makes resized copies of them by picking the nearest
 * source pixel; a failed allocation is reported through the return value, not as an exception.
 */
#include "Bitmap.h"

#include <atomic>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

namespace Vcl {

std::optional<RgbBitmap> RgbBitmap::allocate(TSize size)
{
    // The first number given out is 1, which leaves 0 to bitmaps without pixels; being atomic, it
    // stays unique across threads.
    static std::atomic<std::uint64_t> lastSerial{0};
    RgbBitmap bitmap;
    if (size.empty())
        return bitmap;
    try {
        bitmap.m_bytes.resize(std::size_t(size.width) * std::size_t(size.height) * 3);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    } catch (const std::length_error&) {
        return std::nullopt;
    }
    bitmap.m_size = size;
    bitmap.m_serial = ++lastSerial;
    return bitmap;
}

RgbBitmap scaledNearest(const RgbBitmap& source, TSize size)
{
    if (source.empty() || size.empty())
        return {};
    if (size == source.size())
        return source;
    std::optional<RgbBitmap> result = RgbBitmap::allocate(size);
    if (!result)
        return {};
    for (int y = 0; y < size.height; ++y) {
        // The product is formed in 64 bits so that it cannot overflow. Going from 4 rows to 2, y =
        // 1 reads row 1 * 4 / 2 = 2.
        const unsigned char* from =
            source.scanLine(int(std::int64_t(y) * source.height() / size.height));
        unsigned char* to = result->bits() + result->bytesPerLine() * std::size_t(y);
        for (int x = 0; x < size.width; ++x) {
            const int column = int(std::int64_t(x) * source.width() / size.width);
            std::memcpy(to + std::size_t(x) * 3, from + std::size_t(column) * 3, 3);
        }
    }
    return std::move(*result);
}

} // namespace Vcl
