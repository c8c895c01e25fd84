// Pixels as a picture holds them, and scaled to the size a control shows them at: every pixel
// taken whole from the source pixel it falls on.

#include <doctest/doctest.h>

#include "vcl/Bitmap.h"

using Vcl::RgbBitmap;
using Vcl::TSize;

namespace {

// A bitmap whose pixel (x, y) is (x, y, 7): each pixel tells where it came from.
RgbBitmap numbered(TSize size)
{
    // The result of allocate is dereferenced unchecked, so the sizes passed in must be ones it can
    // provide.
    RgbBitmap bitmap = *RgbBitmap::allocate(size);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            // Rows are stepped by bytesPerLine() and pixels by 3 bytes, so the fill follows
            // whatever row length the bitmap reports.
            unsigned char* pixel = bitmap.bits() + bitmap.bytesPerLine() * std::size_t(y) + 3 * x;
            // A byte holds coordinates up to 255 without wrapping; the largest source used here is
            // 88 by 71, so each pixel keeps a mark of its own.
            pixel[0] = static_cast<unsigned char>(x);
            pixel[1] = static_cast<unsigned char>(y);
            pixel[2] = 7;
        }
    return bitmap;
}

} // namespace

TEST_CASE("a new bitmap is black, tightly packed, and told apart from every other")
{
    const RgbBitmap first = *RgbBitmap::allocate({5, 3});
    CHECK(first.size() == TSize{5, 3});
    // Five pixels of 3 bytes make 15, with no padding to a multiple of four; three such rows are
    // the 45 bytes read below.
    CHECK(first.bytesPerLine() == 15);
    for (int i = 0; i < 45; ++i)
        CHECK(first.bits()[i] == 0);
    const RgbBitmap second = *RgbBitmap::allocate({5, 3});
    // Equality goes by size and pixels here, since the serials of the two differ.
    CHECK(first == second);
    CHECK(first.serial() != second.serial());
    CHECK(RgbBitmap::allocate({0, 3})->empty());
    CHECK(RgbBitmap::allocate({4, -1})->empty());
}

TEST_CASE("scaling takes each pixel from the source pixel it falls on")
{
    struct Case
    {
        const char* name;
        TSize from;
        TSize to;
    };
    const Case cases[] = {
        {"the same size", {88, 71}, {88, 71}},   {"twice as large", {4, 3}, {8, 6}},
        {"shrunk unevenly", {88, 71}, {65, 57}}, {"stretched across only", {3, 5}, {10, 5}},
        {"one pixel to many", {1, 1}, {6, 4}},
    };
    for (const Case& c : cases) {
        // Doctest tells subcases on the same line apart by name, so the names in the table must
        // differ.
        SUBCASE(c.name)
        {
            const RgbBitmap source = numbered(c.from);
            const RgbBitmap scaled = Vcl::scaledNearest(source, c.to);
            // Stops here on a wrong size, before the loops read rows that may not exist.
            REQUIRE(scaled.size() == c.to);
            for (int y = 0; y < c.to.height; ++y)
                for (int x = 0; x < c.to.width; ++x) {
                    CAPTURE(x);
                    CAPTURE(y);
                    const unsigned char* pixel = scaled.scanLine(y) + 3 * x;
                    // Integer division rounds down: from 3 columns to 10, x = 3 gives 9 / 10 = 0
                    // and x = 4 gives 12 / 10 = 1.
                    CHECK(pixel[0] == x * c.from.width / c.to.width);
                    CHECK(pixel[1] == y * c.from.height / c.to.height);
                    CHECK(pixel[2] == 7);
                }
        }
    }
}

TEST_CASE("nothing to scale, or nowhere to scale it to, gives an empty bitmap")
{
    CHECK(Vcl::scaledNearest(RgbBitmap(), {10, 10}).empty());
    CHECK(Vcl::scaledNearest(numbered({4, 4}), {0, 10}).empty());
    CHECK(Vcl::scaledNearest(numbered({4, 4}), {10, -2}).empty());
}
