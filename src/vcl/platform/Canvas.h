#pragma once

// What a self-drawn control or a form's client area draws on, in its own coordinates and in
// logical pixels; the platform clips it to what is to be repainted.

#include "vcl/Bitmap.h"
#include "vcl/FontValue.h"
#include "vcl/Geometry.h"
#include "vcl/Rgb.h"
#include "vcl/String.h"

#include <optional>

namespace Vcl {

enum class LineStyle
{
    Solid,
    Dash,
    Dot,
    DashDot,
    DashDotDot
};

// The outline of the figures drawn next: a line of width pixels (at least one).
struct PenValue
{
    Rgb color;
    int width = 1;
    LineStyle style = LineStyle::Solid;
};

enum class HorizontalAlignment
{
    Left,
    Right,
    Center
};

enum class VerticalAlignment
{
    Top,
    Center
};

// How many device pixels a logical one covers, across and down: 1 on a screen without
// scaling.
struct DeviceScale
{
    double x = 1;
    double y = 1;
};

class Canvas
{
public:
    virtual ~Canvas() = default;

    virtual DeviceScale deviceScale() const = 0;

    // Fills the pixels of rect, right and bottom excluded, with no outline.
    virtual void fillRect(const TRect& rect, Rgb color) = 0;

    // The outline and the fill of the figures that follow; nothing: none.
    virtual void setPen(const std::optional<PenValue>& pen) = 0;
    virtual void setBrush(const std::optional<Rgb>& fill) = 0;
    // The figures' outlines run through the pixels of rect's edges, right and bottom included:
    // a one-pixel outline covers width + 1 by height + 1 pixels. Not antialiased.
    virtual void rectangle(const TRect& rect) = 0;
    virtual void roundRect(const TRect& rect, int cornerRadius) = 0;
    virtual void ellipse(const TRect& rect) = 0;

    // One line of text, placed in rect by the alignments and not clipped to it.
    virtual void text(const TRect& rect, const String& text, const FontValue& font, Rgb color,
                      HorizontalAlignment horizontal, VerticalAlignment vertical) = 0;

    // Draws only inside rect, and inside what was already the limit, until the matching
    // popClip().
    virtual void pushClip(const TRect& rect) = 0;
    virtual void popClip() = 0;

    // Fills dest with the bitmap. A bitmap of dest's size in device pixels is drawn pixel for
    // pixel; any other is stretched.
    virtual void bitmap(const TRect& dest, const RgbBitmap& bitmap) = 0;
};

} // namespace Vcl
