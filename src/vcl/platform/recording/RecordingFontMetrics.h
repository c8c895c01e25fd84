#pragma once

// Text measured by a rule simple enough to work out by hand in a test: a font of pixel height
// p (a negative Height, or three quarters of a positive one) has lines p + 3 pixels apart, and
// every UTF-16 code unit moves the pen p / 2 pixels (at least one).

#include "../FontMetrics.h"
#include "vcl/FontValue.h"

namespace Vcl {

class RecordingFontMetrics final : public FontMetrics
{
public:
    explicit RecordingFontMetrics(const FontValue& font);

    int lineHeight() const override { return m_pixelHeight + 3; }
    int width(std::u16string_view text) const override { return int(text.size()) * advance(); }
    int advance() const { return m_pixelHeight / 2 > 0 ? m_pixelHeight / 2 : 1; }

private:
    int m_pixelHeight;
};

} // namespace Vcl
