#pragma once

// Points, sizes and rectangles in whole pixels, as the components measure their places.

namespace Vcl {

struct TPoint
{
    int x = 0;
    int y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize
{
    int width = 0;
    int height = 0;

    // Nothing to show: no width or no height.
    bool empty() const { return width <= 0 || height <= 0; }
    // The larger width and the larger height of the two.
    TSize expandedTo(TSize other) const
    {
        return {width > other.width ? width : other.width,
                height > other.height ? height : other.height};
    }

    friend bool operator==(const TSize&, const TSize&) = default;
};

// A rectangle by its top-left corner and its size; right and bottom are the first column and
// row past it.
struct TRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    TPoint topLeft() const { return {left, top}; }
    TSize size() const { return {width, height}; }
    bool empty() const { return size().empty(); }
    // The rectangle with each edge moved margin pixels inwards.
    TRect shrunk(int margin) const
    {
        return {left + margin, top + margin, width - 2 * margin, height - 2 * margin};
    }

    friend bool operator==(const TRect&, const TRect&) = default;
};

} // namespace Vcl
