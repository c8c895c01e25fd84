#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

// Questions desktop tests ask about a screenshot. Colours match when no channel differs by more
// than `tolerance` (0 = exact); alpha is ignored since screenshots are opaque.
namespace ImageProbe {

bool sameColor(QColor a, QColor b, int tolerance = 0);

// The pixel colour at `point`; invalid QColor when the point is outside the image.
QColor colorAt(const QImage& image, QPoint point);

// Bounding box of all pixels of `color` inside `area`; a null QRect when there are none.
QRect boundingBox(const QImage& image, QColor color, const QRect& area, int tolerance = 0);

// Bounding box of the 4-connected region of pixels coloured like `seed`, starting at `seed`.
// Unlike boundingBox() it stops at borders, so a field is found even when the surrounding
// window has the same colour.
QRect regionAround(const QImage& image, QPoint seed, int tolerance = 0);

} // namespace ImageProbe
