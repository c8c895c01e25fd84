#pragma once

// The components' colours and fonts as Qt draws them on this desktop.

#include "vcl/FontValue.h"
#include "vcl/Rgb.h"

#include <QColor>
#include <QFont>

namespace Vcl {

inline QColor toQt(Rgb color)
{
    return QColor(color.red, color.green, color.blue);
}

// The Qt font that draws this font on this desktop, with the family substituted where it is
// not installed.
QFont qtFont(const FontValue& font);

} // namespace Vcl
