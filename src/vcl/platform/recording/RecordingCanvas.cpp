/*
 * Draws every canvas call into an RGB bitmap in memory, after first adding a text line for the
 * call to a log. The three outlined figures share one scan over their box, which asks a function
 * passed to it whether each pixel is inside. All drawing ends in plot, which drops pixels outside
 * the bitmap or outside a pushed clip, so a call is logged even when none of it becomes visible.
 * Pen and brush stay in effect until they are set again.
 */
#include "RecordingCanvas.h"

#include "RecordingFontMetrics.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace Vcl {

namespace {

std::string describe(const TRect& rect)
{
    return std::to_string(rect.left) + ',' + std::to_string(rect.top) + ' ' +
           std::to_string(rect.width) + 'x' + std::to_string(rect.height);
}

std::string describe(Rgb color)
{
    // Exactly "#rrggbb" and its terminator, with each component at most 255.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", color.red, color.green, color.blue);
    return hex;
}

// Takes the unused arguments to match Inside; figure scans only the box, so every pixel it asks
// about belongs.
bool inRectangle(const TRect&, int, int, int)
{
    return true;
}

// A pixel belongs to the ellipse the box holds when its centre does.
bool inEllipse(const TRect& box, int, int x, int y)
{
    // The box includes its right and bottom edges, hence the + 1: width 4 spans five pixels, rx is
    // 2.5, and the leftmost pixel's centre gives dx = (0.5 - 2.5) / 2.5 = -0.8. A width of 0 still
    // gives rx 0.5, so there is no division by zero.
    const double rx = (box.width + 1) / 2.0;
    const double ry = (box.height + 1) / 2.0;
    const double dx = (x + 0.5 - box.left - rx) / rx;
    const double dy = (y + 0.5 - box.top - ry) / ry;
    return dx * dx + dy * dy <= 1.0;
}

bool inRoundRect(const TRect& box, int radius, int x, int y)
{
    if (radius <= 0)
        return true;
    // Only the corner squares are cut; each by a quarter circle about its inner corner.
    const int right = box.left + box.width;
    const int bottom = box.top + box.height;
    // Between the corner squares cx is x itself, so dx is 0 and nothing is cut there. For a box at
    // 0,0 with radius 3, pixel 0,0 is measured from 3,3: 9 + 9 > 9, cut; pixel 1,1 gives 4 + 4 <=
    // 9, kept.
    const int cx = x < box.left + radius ? box.left + radius
                   : x > right - radius  ? right - radius
                                         : x;
    const int cy = y < box.top + radius  ? box.top + radius
                   : y > bottom - radius ? bottom - radius
                                         : y;
    const double dx = x + 0.5 - (cx + 0.5);
    const double dy = y + 0.5 - (cy + 0.5);
    return dx * dx + dy * dy <= double(radius) * radius;
}

} // namespace

RecordingCanvas::RecordingCanvas(TSize size, Rgb background, DeviceScale scale)
    : m_pixels(RgbBitmap::allocate(size).value()), m_scale(scale)
{
    // Filled through plot rather than fillRect, so the log starts empty.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            plot(x, y, background);
}

Rgb RecordingCanvas::pixel(int x, int y) const
{
    // Three bytes a pixel, red first, as plot writes them. The position must lie inside the
    // bitmap.
    const unsigned char* at = m_pixels.scanLine(y) + std::size_t(x) * 3;
    return {at[0], at[1], at[2]};
}

void RecordingCanvas::plot(int x, int y, Rgb color)
{
    if (x < 0 || y < 0 || x >= m_pixels.width() || y >= m_pixels.height())
        return;
    // A pixel has to lie in every pushed clip, so nested clips intersect; right and bottom are
    // excluded.
    for (const TRect& clip : m_clips)
        if (x < clip.left || y < clip.top || x >= clip.right() || y >= clip.bottom())
            return;
    unsigned char* at =
        m_pixels.bits() + m_pixels.bytesPerLine() * std::size_t(y) + std::size_t(x) * 3;
    at[0] = color.red;
    at[1] = color.green;
    at[2] = color.blue;
}

void RecordingCanvas::record(std::string call)
{
    m_calls.push_back(std::move(call));
}

void RecordingCanvas::fillRect(const TRect& rect, Rgb color)
{
    record("fillRect " + describe(rect) + ' ' + describe(color));
    // Stops before right() and bottom(), while figure includes that last column and row. Pen and
    // brush play no part.
    for (int y = rect.top; y < rect.bottom(); ++y)
        for (int x = rect.left; x < rect.right(); ++x)
            plot(x, y, color);
}

void RecordingCanvas::setPen(const std::optional<PenValue>& pen)
{
    // The style shows up only in this line; figure uses just the pen's colour and width.
    record(pen ? "pen " + describe(pen->color) + " width " + std::to_string(pen->width) +
                     " style " + std::to_string(int(pen->style))
               : std::string("pen none"));
    m_pen = pen;
}

void RecordingCanvas::setBrush(const std::optional<Rgb>& fill)
{
    record(fill ? "brush " + describe(*fill) : std::string("brush none"));
    m_brush = fill;
}

void RecordingCanvas::rectangle(const TRect& rect)
{
    record("rectangle " + describe(rect));
    figure(rect, 0, inRectangle);
}

void RecordingCanvas::roundRect(const TRect& rect, int cornerRadius)
{
    record("roundRect " + describe(rect) + " radius " + std::to_string(cornerRadius));
    figure(rect, cornerRadius, inRoundRect);
}

void RecordingCanvas::ellipse(const TRect& rect)
{
    record("ellipse " + describe(rect));
    figure(rect, 0, inEllipse);
}

void RecordingCanvas::figure(const TRect& box, int cornerRadius, Inside inside)
{
    // A pen of width 0 still draws one pixel. Without a pen the inner box equals the outer one,
    // and the brush gets the whole figure.
    const int penWidth = m_pen ? std::max(1, m_pen->width) : 0;
    // Box 0,0 10x10 with pen 2 gives inner 2,2 6x6, which covers 2 to 8 inclusive and leaves 0, 1,
    // 9 and 10 to the pen on each axis.
    const TRect inner{box.left + penWidth, box.top + penWidth, box.width - 2 * penWidth,
                      box.height - 2 * penWidth};
    // The inner corner shrinks with the box so that the pen's band keeps its thickness round the
    // corner: radius 5 with pen 2 leaves 3.
    const int innerRadius = std::max(0, cornerRadius - penWidth);
    for (int y = box.top; y <= box.top + box.height; ++y) {
        for (int x = box.left; x <= box.left + box.width; ++x) {
            if (!inside(box, cornerRadius, x, y))
                continue;
            // A negative inner size means the pen covers the whole figure, as with a 2x2 box and
            // pen 2. Testing it first also keeps such a box away from the inside function.
            const bool inInner = inner.width >= 0 && inner.height >= 0 && x >= inner.left &&
                                 y >= inner.top && x <= inner.left + inner.width &&
                                 y <= inner.top + inner.height && inside(inner, innerRadius, x, y);
            // With no brush the interior keeps the pixels it had.
            if (!inInner && m_pen)
                plot(x, y, m_pen->color);
            else if (m_brush)
                plot(x, y, *m_brush);
        }
    }
}

void RecordingCanvas::text(const TRect& rect, const String& text, const FontValue& font, Rgb color,
                           HorizontalAlignment horizontal, VerticalAlignment vertical)
{
    // The log holds the text as UTF-8, but the blocks below go by UTF-16 unit, so a surrogate pair
    // draws two.
    record("text " + describe(rect) + " '" + text.toUtf8() + "' " + describe(color));
    const RecordingFontMetrics metrics(font);
    const std::u16string& units = text.units();
    const int width = metrics.width(units);
    // Text wider than rect runs past its edges; only pushed clips cut it.
    int x = rect.left;
    if (horizontal == HorizontalAlignment::Right)
        x = rect.right() - width;
    else if (horizontal == HorizontalAlignment::Center)
        x = rect.left + (rect.width - width) / 2;
    int y = rect.top;
    if (vertical == VerticalAlignment::Center)
        y = rect.top + (rect.height - metrics.lineHeight()) / 2;
    for (const char16_t unit : units) {
        // A font of pixel height 13 has lines of 16 and an advance of 6, so a block is 13 rows by
        // 5 columns. At an advance of 1 the block has no columns and nothing is drawn.
        if (unit != u' ')
            for (int row = y; row < y + metrics.lineHeight() - 3; ++row)
                for (int column = x; column < x + metrics.advance() - 1; ++column)
                    plot(column, row, color);
        x += metrics.advance();
    }
}

void RecordingCanvas::pushClip(const TRect& rect)
{
    record("clip " + describe(rect));
    m_clips.push_back(rect);
}

void RecordingCanvas::popClip()
{
    record("unclip");
    // Needs a pushClip still open, since pop_back on an empty vector is undefined.
    m_clips.pop_back();
}

void RecordingCanvas::bitmap(const TRect& dest, const RgbBitmap& bitmap)
{
    record("bitmap " + describe(dest) + " from " + std::to_string(bitmap.width()) + 'x' +
           std::to_string(bitmap.height()));
    // Comes after the log line, so an empty bitmap or destination still leaves a trace.
    if (bitmap.empty() || dest.empty())
        return;
    // Each pixel of dest takes the bitmap's pixel it falls on.
    for (int y = 0; y < dest.height; ++y) {
        // Two bitmap rows over a dest height of 5 give rows 0, 0, 0, 1, 1. The 64-bit product
        // cannot overflow for int sizes.
        const unsigned char* row =
            bitmap.scanLine(int(std::int64_t(y) * bitmap.height() / dest.height));
        for (int x = 0; x < dest.width; ++x) {
            const unsigned char* at =
                row + std::size_t(std::int64_t(x) * bitmap.width() / dest.width) * 3;
            plot(dest.left + x, dest.top + y, {at[0], at[1], at[2]});
        }
    }
}

} // namespace Vcl
