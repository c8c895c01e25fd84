/*
 * Converts field by field, with sizes kept as width and height both ways, so a rectangle comes
 * back unchanged.
 */
#pragma once

// The components' points, sizes and rectangles as Qt's, and back.

#include "vcl/Geometry.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace Vcl {

inline QPoint toQt(TPoint point)
{
    return {point.x, point.y};
}
inline QSize toQt(TSize size)
{
    return {size.width, size.height};
}
inline QRect toQt(const TRect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

inline TPoint fromQt(QPoint point)
{
    return {point.x(), point.y()};
}
inline TSize fromQt(QSize size)
{
    return {size.width(), size.height()};
}
inline TRect fromQt(const QRect& rect)
{
    // Not right() and bottom(), which QRect puts one short: left 5, width 10 gives right() 14.
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

} // namespace Vcl
