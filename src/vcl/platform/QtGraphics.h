#pragma once

// The components' colours and fonts as Qt draws them on this desktop.

#include "vcl/FontValue.h"
#include "vcl/Types.h"

#include <QColor>
#include <QFont>

namespace Vcl {

// The desktop's current colour for a colour value; system colours are looked up in the
// application palette at the moment of drawing.
QColor resolveColor(TColor color);

// The Qt font that draws this font on this desktop, with the family substituted where it is
// not installed.
QFont qtFont(const FontValue& font);

} // namespace Vcl
