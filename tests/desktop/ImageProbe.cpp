/*
 * Answers colour questions about an image by reading single pixels. boundingBox() scans a clipped
 * area, while regionAround() flood-fills outward from a seed; both compare pixels through
 * sameRgb() and return a rectangle that includes its edge pixels. No state is kept between calls.
 */
#include "ImageProbe.h"

#include <cstdlib>
#include <vector>

namespace ImageProbe {

namespace {

bool sameRgb(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

bool sameColor(QColor a, QColor b, int tolerance)
{
    return sameRgb(a.rgb(), b.rgb(), tolerance);
}

QColor colorAt(const QImage& image, QPoint point)
{
    if (!image.valid(point)) {
        return {};
    }
    return QColor(image.pixel(point));
}

QRect boundingBox(const QImage& image, QColor color, const QRect& area, int tolerance)
{
    const QRect clipped = area.intersected(image.rect());
    const QRgb wanted = color.rgb();
    // The edges start inside out, so the first match sets all four: for columns 0 to 9, left
    // starts at 10 and right at -1. Without a match, or with an empty area, left stays above
    // right.
    int left = clipped.right() + 1, right = clipped.left() - 1;
    int top = clipped.bottom() + 1, bottom = clipped.top() - 1;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (sameRgb(image.pixel(x, y), wanted, tolerance)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (left > right) {
        return {};
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect regionAround(const QImage& image, QPoint seed, int tolerance)
{
    if (!image.valid(seed)) {
        return {};
    }
    // Neighbours are compared with the seed's colour, not with each other, so a gradient cannot
    // carry the fill beyond the tolerance.
    const QRgb wanted = image.pixel(seed);
    const int width = image.width();
    std::vector<bool> seen(static_cast<size_t>(width) * image.height());
    // Row by row: at width 100, (5, 2) maps to 205.
    auto index = [width](QPoint p) { return static_cast<size_t>(p.y()) * width + p.x(); };

    QRect box(seed, seed);
    std::vector<QPoint> pending{seed};
    seen[index(seed)] = true;
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        box |= QRect(p, p);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = p + step;
            if (image.valid(next) && !seen[index(next)] &&
                sameRgb(image.pixel(next), wanted, tolerance)) {
                // Marked when pushed, not when popped, so a pixel reached from two neighbours is
                // pending only once.
                seen[index(next)] = true;
                pending.push_back(next);
            }
        }
    }
    return box;
}

} // namespace ImageProbe
