#pragma once

// A bitmap as a Qt image for drawing: the image shares the bitmap's pixels, and is valid while
// the bitmap is neither changed nor destroyed.

#include "vcl/Bitmap.h"

#include <QImage>

namespace Vcl {

inline QImage toQt(const RgbBitmap& bitmap)
{
    if (bitmap.empty())
        return {};
    return QImage(bitmap.bits(), bitmap.width(), bitmap.height(), qsizetype(bitmap.bytesPerLine()),
                  QImage::Format_RGB888);
}

} // namespace Vcl
