// The Win32 canvas on GDI, drawing into a bitmap of the test's own: it must draw what the
// canvas's calls mean, as the recording canvas does, since the components' painting is written
// against those meanings (outlines through the right and bottom edge, fills without them, the
// colours of a picture in the right order).

#include <doctest/doctest.h>

#include "vcl/platform/win32/Win32Canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace Vcl;

namespace {

// The same white the surface is filled with, so a pixel that still equals it was not drawn on, or
// was drawn white.
const Rgb paper{255, 255, 255};
const Rgb red{255, 0, 0};
const Rgb blue{0, 0, 255};

// A 32-bit bitmap in memory, white, that the canvas draws on.
class Surface
{
public:
    explicit Surface(int size) : m_size(size)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = size;
        // A negative height puts the top row first in memory, which the y * m_size + x in pixel()
        // relies on; with a positive one the rows would read upside down.
        info.bmiHeader.biHeight = -size;
        info.bmiHeader.biPlanes = 1;
        // At 32 bits a pixel fills one whole word and rows need no padding, so the bits can be
        // treated as a plain array of size * size words.
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_dc = CreateCompatibleDC(nullptr);
        m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &m_bits, nullptr, 0);
        // The bitmap that was selected before is kept, because the destructor has to put it back.
        m_before = SelectObject(m_dc, m_bitmap);
        std::fill_n(static_cast<std::uint32_t*>(m_bits), size * size, 0x00ffffff);
    }
    ~Surface()
    {
        // The order matters: GDI does not delete a bitmap while it is selected into a device
        // context, so the old one goes back first, then the bitmap is deleted, then the context.
        SelectObject(m_dc, m_before);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    // A copy would hold the same handles, and both destructors would then delete them.
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    HDC dc() const { return m_dc; }
    Rgb pixel(int x, int y) const
    {
        // GDI may hold drawing calls back in a batch; without the flush, reading the memory
        // directly could still find the old pixels.
        GdiFlush();
        const std::uint32_t value = static_cast<const std::uint32_t*>(m_bits)[y * m_size + x];
        // The word is laid out as 0x00RRGGBB: 0x00ff0000 gives {255, 0, 0}. The casts drop the
        // bits above each channel.
        return {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
    }
    // The leftmost and rightmost columns with a dark pixel in row band [top, bottom).
    std::pair<int, int> inkColumns(int top, int bottom) const
    {
        // Both stay -1 if the band holds no dark pixel. Columns are visited from left to right, so
        // the first hit fixes `first` and each later one moves `last`; ink in columns 12 to 40
        // gives {12, 40}.
        int first = -1, last = -1;
        for (int x = 0; x < m_size; ++x)
            for (int y = top; y < bottom; ++y)
                if (pixel(x, y).red < 128) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }

private:
    int m_size;
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_before;
    // Points into the bitmap's own memory, so it is valid only until the bitmap is deleted and is
    // never freed by itself.
    void* m_bits = nullptr;
};

} // namespace

TEST_CASE("a filled rectangle leaves out its right and bottom edges")
{
    Surface surface(16);
    {
        // The inner block ends the canvas's life before the pixels are read, and before the
        // surface deletes the context the canvas draws on.
        Win32Canvas canvas(surface.dc(), {0, 0}, 1.0);
        // The rectangle is left, top, width, height: columns 2 to 5 and rows 3 to 7 are filled, so
        // 6 and 8 are the first ones left white.
        canvas.fillRect({2, 3, 4, 5}, red);
    }
    CHECK(surface.pixel(2, 3) == red);
    CHECK(surface.pixel(5, 7) == red);
    CHECK(surface.pixel(6, 7) == paper);
    CHECK(surface.pixel(5, 8) == paper);
    CHECK(surface.pixel(1, 3) == paper);
}

TEST_CASE("at a scale, each logical pixel is as many device pixels, from the origin on")
{
    Surface surface(24);
    {
        Win32Canvas canvas(surface.dc(), {4, 2}, 2.0);
        CHECK(canvas.deviceScale().x == 2.0);
        canvas.fillRect({1, 1, 3, 2}, red);
    }
    // Logical columns 1 to 3 and rows 1 to 2, doubled and moved by the origin.
    CHECK(surface.pixel(6, 4) == red);
    // The origin is in device pixels and is not scaled: the last column is 4 + 2 * 4 - 1 = 11, the
    // last row 2 + 2 * 3 - 1 = 7.
    CHECK(surface.pixel(11, 7) == red);
    CHECK(surface.pixel(5, 4) == paper);
    CHECK(surface.pixel(12, 7) == paper);
    CHECK(surface.pixel(6, 8) == paper);
}

TEST_CASE("a rectangle's outline runs through its box's edges, right and bottom included")
{
    Surface surface(20);
    {
        Win32Canvas canvas(surface.dc(), {0, 0}, 1.0);
        canvas.setPen(PenValue{blue, 1});
        canvas.setBrush(red);
        // The outline reaches column 2 + 10 = 12 and row 2 + 6 = 8, one further each way than
        // fillRect would go with the same box.
        canvas.rectangle({2, 2, 10, 6});
    }
    CHECK(surface.pixel(2, 2) == blue);
    CHECK(surface.pixel(12, 8) == blue); // the included corner
    CHECK(surface.pixel(12, 5) == blue);
    CHECK(surface.pixel(13, 8) == paper);
    CHECK(surface.pixel(12, 9) == paper);
    CHECK(surface.pixel(5, 5) == red); // filled inside
}

TEST_CASE("without a pen a figure fills its box and no more")
{
    Surface surface(20);
    {
        Win32Canvas canvas(surface.dc(), {0, 0}, 1.0);
        canvas.setPen(std::nullopt);
        canvas.setBrush(red);
        // The same box as in the outline test, but now the last column is 11 and the last row 7.
        canvas.rectangle({2, 2, 10, 6});
    }
    CHECK(surface.pixel(2, 2) == red);
    CHECK(surface.pixel(11, 7) == red);
    CHECK(surface.pixel(12, 7) == paper);
    CHECK(surface.pixel(11, 8) == paper);
}

TEST_CASE("an ellipse stays inside its box and fills its middle")
{
    Surface surface(40);
    {
        Win32Canvas canvas(surface.dc(), {0, 0}, 1.0);
        canvas.setPen(PenValue{red, 1});
        canvas.setBrush(Rgb{255, 255, 0});
        // The box's middle is 4 + 32 / 2 = 20, and its included right edge is 4 + 32 = 36.
        canvas.ellipse({4, 4, 32, 32});
    }
    CHECK(surface.pixel(20, 20) == Rgb{255, 255, 0});
    CHECK(surface.pixel(4, 4) == paper);   // the box's corner is outside the ellipse
    CHECK(surface.pixel(20, 4) == red);    // the top of the outline
    CHECK(surface.pixel(36, 20) == red);   // its right, on the box's included edge
    CHECK(surface.pixel(37, 20) == paper); // nothing beyond the box
}

TEST_CASE("the origin moves the drawing, as for a control painted below another")
{
    Surface surface(16);
    {
        Win32Canvas canvas(surface.dc(), {5, 6}, 1.0);
        canvas.fillRect({0, 0, 2, 2}, blue);
    }
    CHECK(surface.pixel(5, 6) == blue);
    CHECK(surface.pixel(6, 7) == blue);
    CHECK(surface.pixel(4, 6) == paper);
    CHECK(surface.pixel(7, 8) == paper);
}

TEST_CASE("a clip keeps the drawing inside it until it is taken off, and the pen stays")
{
    Surface surface(20);
    {
        Win32Canvas canvas(surface.dc(), {0, 0}, 1.0);
        canvas.setPen(PenValue{blue, 3, LineStyle::Solid}); // a pen the canvas makes
        canvas.setBrush(red);
        canvas.pushClip({0, 0, 10, 10});
        // Asks for the whole surface, but only columns and rows 0 to 9 may change.
        canvas.fillRect({0, 0, 20, 20}, red);
        canvas.popClip();
        // Lies wholly outside the former clip, so it appears only if the clip is really gone, and
        // in blue only if taking the clip off did not also undo the pen.
        canvas.rectangle({14, 14, 4, 4});
    }
    CHECK(surface.pixel(9, 9) == red);
    CHECK(surface.pixel(10, 9) == paper);
    CHECK(surface.pixel(9, 10) == paper);
    CHECK(surface.pixel(14, 14) == blue); // drawn after the clip, with the pen set before it
}

TEST_CASE("a picture is drawn pixel for pixel, each in its own colour")
{
    RgbBitmap picture = *RgbBitmap::allocate({3, 2});
    // The two rows differ, so a picture drawn upside down would fail, and {10, 20, 30} has three
    // different channels, so any swap of them would show.
    const Rgb colours[2][3] = {{red, Rgb{0, 255, 0}, blue}, {Rgb{10, 20, 30}, paper, red}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // Rows are stepped by bytesPerLine() rather than by 3 * 3 bytes, since a row may be
            // longer than its pixels. Each pixel is three bytes, red first, while GDI's own 24-bit
            // pixels have blue first.
            unsigned char* at = picture.bits() + picture.bytesPerLine() * std::size_t(y) + 3 * x;
            at[0] = colours[y][x].red;
            at[1] = colours[y][x].green;
            at[2] = colours[y][x].blue;
        }
    Surface surface(10);
    {
        Win32Canvas canvas(surface.dc(), {0, 0}, 1.0);
        canvas.bitmap({4, 5, 3, 2}, picture);
    }
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            CAPTURE(x);
            CAPTURE(y);
            CHECK(surface.pixel(4 + x, 5 + y) == colours[y][x]);
        }
    CHECK(surface.pixel(7, 5) == paper);
}

TEST_CASE("text is placed in its rectangle by the alignments")
{
    const FontValue font{"Arial", -12};
    struct Row
    {
        HorizontalAlignment alignment;
        const char* name;
    };
    for (const Row& row :
         {Row{HorizontalAlignment::Left, "left"}, Row{HorizontalAlignment::Right, "right"},
          Row{HorizontalAlignment::Center, "centre"}}) {
        CAPTURE(row.name);
        // A fresh surface for each alignment, so that ink from the one before is not measured
        // again.
        Surface surface(120);
        const TRect box{10, 10, 100, 20};
        {
            Win32Canvas canvas(surface.dc(), {0, 0}, 1.0);
            canvas.text(box, u"HHHH", font, Rgb{0, 0, 0}, row.alignment, VerticalAlignment::Top);
        }
        const auto [first, last] = surface.inkColumns(box.top, box.bottom());
        // Stops here if nothing was drawn: with both columns at -1 the width below would come out
        // as 1, and the position checks would mean nothing.
        REQUIRE(first >= 0);
        const int inkWidth = last - first + 1;
        switch (row.alignment) {
        case HorizontalAlignment::Left:
            CHECK(first >= box.left);
            // A letter's ink need not begin exactly where its cell does, so a few pixels of slack
            // are allowed: here the ink may start in columns 10 to 13.
            CHECK(first <= box.left + 3);
            break;
        case HorizontalAlignment::Right:
            CHECK(last < box.right());
            // The box ends before column 110, so the last ink must fall in columns 106 to 109.
            CHECK(last >= box.right() - 4);
            break;
        case HorizontalAlignment::Center:
            // The box's middle is 10 + 100 / 2 = 60, and the middle of the ink may lie from 58 to
            // 62.
            CHECK(std::abs((first + last) / 2 - (box.left + box.width / 2)) <= 2);
            break;
        }
        // A lone stroke could pass the position checks too; four letters must cover more than 10
        // columns.
        CHECK(inkWidth > 10);
    }
}
